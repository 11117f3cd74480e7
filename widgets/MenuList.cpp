// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/MenuList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

MenuList::MenuList(QWidget *parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The menu's colours: the rows stand on the menu's background, as its items do.
    viewport()->setBackgroundRole(QPalette::Window);
    setAutoFillBackground(false);
}

void MenuList::remeasure()
{
    const int rows = model() ? model()->rowCount() : 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    m_widest = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0);
        m_widest = qMax(m_widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    doItemsLayout();
    updateGeometry();
    // A menu keeps its items' sizes until its font or style changes.
    if (QWidget *menu = parentWidget()) {
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(menu, &change);
    }
}

// The rows' height as the list laid them out, which is what its scroll bar goes by.
QSize MenuList::sizeHint() const
{
    const int rows = contentsSize().height();
    const int screenHeight = (screen() ? screen()->availableGeometry().height() : 600) * 9 / 10;
    const bool scrolls = rows > screenHeight;
    const int scrollBar = scrolls ? verticalScrollBar()->sizeHint().width() : 0;
    return QSize(m_widest + scrollBar, qMin(rows, screenHeight));
}

// The menu gives the list the keyboard, and the pointer makes its row the active one; no row is
// active until then.
void MenuList::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    setCurrentIndex(QModelIndex());
    scrollToTop();
    setFocus(Qt::PopupFocusReason);
}

void MenuList::keyPressEvent(QKeyEvent *event)
{
    if (search(*event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(currentIndex());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QListView::keyPressEvent(event);
        return;
    default:
        event->ignore(); // for the menu
    }
}

// A key that types a character goes to the search; a space only once the search has begun, since
// alone it chooses the active row.
bool MenuList::search(const QKeyEvent &event)
{
    const QString text = event.text();
    const bool typing =
        !text.isEmpty() && text.at(0).isPrint() && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (m_sinceTyped.isValid() && m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    if (!typing || (m_typed.isEmpty() && text == u' ') || !model())
        return false;
    m_typed += text;
    m_sinceTyped.start();
    // Without Qt::MatchCaseSensitive the match ignores letter case.
    const QModelIndexList found =
        model()->match(model()->index(0, 0), Qt::DisplayRole, m_typed, 1, Qt::MatchStartsWith);
    if (!found.isEmpty()) {
        setCurrentIndex(found.first());
        scrollTo(found.first());
    }
    return true;
}

void MenuList::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under != currentIndex())
        setCurrentIndex(under);
}

// A press does nothing but keep the menu open; the release chooses, as in a menu.
void MenuList::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void MenuList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        choose(indexAt(event->position().toPoint()));
}

// Choosing closes the menu the list stands in and the menus it opened from.
void MenuList::choose(const QModelIndex &row)
{
    if (!row.isValid())
        return;
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    emit chosen(row.row());
}
