// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

#include <functional>

// A list box over a list model, in one of two styles: standard (the list draws its items in its own font, all rows
// alike, a row's decoration after its text) or owner-drawn with variable row heights (a measure
// handler gives each row its height and a draw handler paints it). A change of style, or recreate(), makes the list
// measure every row again, in batches without blocking while it shows; the row at the top stays at the top. The view
// shows no row before its last batch is laid out, so the first painting after the list shows lays out every row that
// waits.
class OwnerDrawListBox : public QListView
{
    Q_OBJECT
public:
    enum class Style { Standard, OwnerDrawVariable };
    // The measure handler replaces height, which comes preset to the standard row height.
    using Measure = std::function<void(int index, int &height)>;
    // The draw handler gets a painter whose brush is the row's background (the highlight colour
    // for the selected row) and whose pen and font are the row's text colour and the list's font.
    using Draw = std::function<void(QPainter &painter, int index, const QRect &rect)>;

    explicit OwnerDrawListBox(QWidget *parent = nullptr);

    void setHandlers(Measure measure, Draw draw);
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
    // The standard row height, the start value of every measurement.
    static constexpr int kStandardItemHeight = 13;

signals:
    // The selected row changed, by the user or the program.
    void currentRowChanged(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;

private:
    class Delegate;
    class StandardDelegate;

    void layOutWaitingRows();
    bool lastRowLaidOut() const;

    Style m_style = Style::Standard;
    Measure m_measure;
    Draw m_draw;
    QAbstractItemDelegate *m_standardDelegate;
    Delegate *m_ownerDelegate;
    int m_keptTop = -1;     // the row to bring back to the top once the rows are laid out again
    bool m_painted = false; // since the list last showed
};
