// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QListView>

#include <functional>

// The items of a submenu with thousands of them, as one list inside the menu: the rows of a
// model, measured and drawn by handlers. A menu lays out the text of every item at each opening
// and adds items in a time that grows with their number; the list asks each row's size once per
// measuring, keeps it, and draws only the rows that show.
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
    // width and height come preset to zero and are replaced by the handler.
    using Measure = std::function<void(int row, int &width, int &height)>;
    // The painter's brush is the row's background (the highlight colour for the active row) and
    // its pen the text colour.
    using Draw = std::function<void(QPainter &canvas, int row, const QRect &rect)>;

    MenuList(Measure measure, Draw draw, QWidget *parent = nullptr);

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
    class Delegate;
    void choose(const QModelIndex &row);
    bool search(const QKeyEvent &event);

    Measure m_measure;
    Draw m_draw;
    QList<QSize> m_sizes; // of every row, as last measured
    int m_widest = 0;     // the widest of them
    QString m_typed;      // the letters typed so far
    QElapsedTimer m_sinceTyped;
};
