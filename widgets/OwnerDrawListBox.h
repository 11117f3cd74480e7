// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

// A list box over a list model, in one of two styles: standard (the list draws its items in its own font, all rows
// alike, a row's decoration after its text) or owner-drawn with variable row heights (the owner's
// delegate gives each row its height and paints it). A change of style, or recreate(), makes the list
// measure every row again, in batches without blocking while it shows; the row at the top stays at the top. The view
// shows no row before its last batch is laid out, so the first painting after the list shows lays out every row that
// waits.
class OwnerDrawListBox : public QListView
{
    Q_OBJECT
public:
    enum class Style { Standard, OwnerDrawVariable };

    explicit OwnerDrawListBox(QWidget *parent = nullptr);

    // The delegate of the owner-drawn style; the list does not own it.
    void setOwnerDrawDelegate(QAbstractItemDelegate *delegate);
    int count() const { return model() ? model()->rowCount() : 0; }
    // The selected row, -1 when none is.
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    Style listStyle() const { return m_style; }
    void setListStyle(Style style);
    // Discards the row heights; every row is measured again.
    void recreate();
    // The row at the top of the view, -1 when there is none.
    int topRow() const { return indexAt(QPoint(0, 0)).row(); }
    // Brings row to the top once the rows are laid out.
    void keepTopRow(int row);

signals:
    // The selected row changed, by the user or the program.
    void currentRowChanged(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;

private:
    class StandardDelegate;

    void layOutWaitingRows();
    bool lastRowLaidOut() const;

    Style m_style = Style::Standard;
    QAbstractItemDelegate *m_standardDelegate;
    QAbstractItemDelegate *m_ownerDelegate = nullptr;
    int m_keptTop = -1;     // the row to bring back to the top once the rows are laid out again
    bool m_painted = false; // since the list last showed
};
