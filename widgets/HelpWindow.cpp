// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/HelpWindow.h"

#include <QKeyEvent>
#include <QUrl>

HelpWindow::HelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setWindowFlag(Qt::Window); // a window of its own, which the window manager keeps above its owner
    setObjectName(QStringLiteral("helpWindow"));
    setOpenLinks(false);
    resize(420, 360);
    // Links name their topic as "#N".
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        bool number = false;
        const int context = link.fragment().toInt(&number);
        if (number)
            showTopic(context);
    });
}

void HelpWindow::showContents(const QString &path)
{
    m_help = HelpFile::load(path);
    showTopic(0);
    show();
    raise();
    activateWindow();
}

void HelpWindow::showTopic(int context)
{
    const QString back = context == 0 ? QString() : QStringLiteral("<p><a href=\"#0\">%1</a></p>").arg(tr("Contents"));
    setHtml(back + m_help.topic(context));
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QTextBrowser::keyPressEvent(event);
}
