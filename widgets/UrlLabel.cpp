// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/UrlLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

UrlLabel::UrlLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void UrlLabel::setNormalLook(const Look &look)
{
    m_normal = look;
    if (!underMouse())
        apply(look);
}

void UrlLabel::apply(const Look &look)
{
    setFont(look.font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, look.color);
    setPalette(pal);
}

void UrlLabel::enterEvent(QEnterEvent *event)
{
    apply(m_highlight);
    QLabel::enterEvent(event);
}

void UrlLabel::leaveEvent(QEvent *event)
{
    apply(m_normal);
    QLabel::leaveEvent(event);
}

// Without a program to open links (no xdg-open) the toolkit would complain in its own words; the
// link stays silent instead, but for one line of the program's.
void UrlLabel::open() const
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        qWarning("No program is installed to open %s (xdg-open is missing)", qPrintable(m_target));
        return;
    }
    QDesktopServices::openUrl(QUrl(m_target));
}

void UrlLabel::mousePressEvent(QMouseEvent *event)
{
    open();
    QLabel::mousePressEvent(event);
}

void UrlLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        open();
    else
        QLabel::keyPressEvent(event);
}

// A link that has the keyboard focus shows it, as buttons do.
void UrlLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
