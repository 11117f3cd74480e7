// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ContextHelp.h"

#include "core/help/HelpFile.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace ContextHelp {

namespace {

// A help topic in a box of the tooltip's colours.
class Popup : public QLabel
{
public:
    explicit Popup(const QString &text) : QLabel(text, nullptr, Qt::Popup | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("contextHelp"));
        setAttribute(Qt::WA_DeleteOnClose);
        setTextFormat(Qt::RichText);
        setWordWrap(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(6);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        // A wrapped label's size hint is for a width of its own choosing; at a narrower one its
        // text needs more lines, so the height is the one for the width it gets.
        constexpr int kMostWidth = 360;
        const int width = std::min(sizeHint().width(), kMostWidth);
        resize(width, heightForWidth(width));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QLabel::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *) override { close(); }
};

} // namespace

const QWidget *carrier(const QWidget *widget)
{
    while (widget && helpContext(widget) == 0)
        widget = widget->parentWidget();
    return widget;
}

int helpContext(const QWidget *widget)
{
    return widget->property("helpContext").toInt();
}

// The pop-up's top-left corner stands at globalPos, as far as the screen allows; a click or
// Escape closes it.
QWidget *showPopup(const QString &path, int context, QPoint globalPos)
{
    const QString text = HelpFile::load(path).topic(context);
    if (text.isEmpty())
        return nullptr;
    auto *popup = new Popup(text);
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    popup->move(qBound(area.left(), globalPos.x(), area.right() + 1 - popup->width()),
                qBound(area.top(), globalPos.y(), area.bottom() + 1 - popup->height()));
    popup->show();
    return popup;
}

} // namespace ContextHelp
