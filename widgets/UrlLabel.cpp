#include "widgets/UrlLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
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

void UrlLabel::mousePressEvent(QMouseEvent *event)
{
    QDesktopServices::openUrl(QUrl(m_target));
    QLabel::mousePressEvent(event);
}

void UrlLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        QDesktopServices::openUrl(QUrl(m_target));
    else
        QLabel::keyPressEvent(event);
}
