// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/StatusLine.h"

#include "widgets/Application.h"
#include "widgets/Controls.h"

#include <QLabel>

// Shows one text at a time in a single label. Hint changes, showSummary and showName all write to
// it, so the latest one replaces whatever stood there.
StatusLine::StatusLine(const QString &hint, QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("stbMain"));
    setFixedHeight(19);
    setSizeGripEnabled(false);
    Controls::setHint(this, hint);
    stbMainPanel = Controls::make<QLabel>(this, "stbMainPanel");
    stbMainPanel->setText(hint);
    addWidget(stbMainPanel, 1);
    // With this as the context, the connection ends when the bar is destroyed.
    connect(Application::instance(), &Application::hintChanged, this,
            [this] { showText(Application::instance()->hint()); });
}

void StatusLine::showSummary(const QString &summary)
{
    showText(summary.isEmpty() ? Application::instance()->hint() : summary);
}

void StatusLine::showText(const QString &text)
{
    // Starting from the label's present font keeps its family and size, while clearing the styles
    // undoes the bold that showName leaves behind.
    QFont normal = stbMainPanel->font();
    normal.setBold(false);
    normal.setItalic(false);
    normal.setUnderline(false);
    normal.setStrikeOut(false);
    stbMainPanel->setFont(normal);
    stbMainPanel->setText(text);
}

// The name stands in bold, apart from the hints.
void StatusLine::showName(const QString &name)
{
    QFont bold = stbMainPanel->font();
    bold.setBold(true);
    stbMainPanel->setFont(bold);
    stbMainPanel->setText(name);
}
