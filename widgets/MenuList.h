// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QListView>

// The items of a submenu with thousands of them, as one list inside the menu: the rows of a
// model, measured and drawn by the list's delegate. A menu lays out the text of every item at each
// opening and adds items in a time that grows with their number; the list lays its rows out only
// when they are measured anew, and draws only the rows that show. The delegate paints the list's
// current row as the menu's active item.
//
// It answers as a menu's items do: the row under the pointer is the active one; a click, Enter,
// Return or a space chooses it, which closes the menus; the arrow keys, Page Up and Down, Home and
// End move; letters typed in quick succession move to the first row whose text starts with them,
// ignoring letter case; other keys (Left, Escape) go to the menu it stands in. Screen readers read
// the rows' texts.
//
// Used on the GUI thread only.
class MenuList : public QListView
{
    Q_OBJECT
public:
    explicit MenuList(QWidget *parent = nullptr);

    // Measures every row now, and lays the rows and the menu out anew.
    void remeasure();
    // As wide as the widest row, as high as the rows or the screen.
    QSize sizeHint() const override;

signals:
    void chosen(int row);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void choose(const QModelIndex &row);
    bool search(const QKeyEvent &event);

    int m_widest = 0; // the widest row, as last measured
    QString m_typed;  // the letters typed so far
    QElapsedTimer m_sinceTyped;
};
