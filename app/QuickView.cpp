// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuickView.h"

#include "app/delegates/FaceNameDelegate.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "widgets/MenuList.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>

namespace {

// The separator's height, as the style sizes a menu's separators.
int separatorHeight(const QWidget &menu)
{
    QStyleOptionMenuItem separator;
    separator.initFrom(&menu);
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    return menu.style()->sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(0, 0), &menu).height();
}

} // namespace

// The families' names, and the separator under the last favourite, on the menu's background below
// the item's highlight.
class QuickView::Items : public FaceNameDelegate
{
public:
    Items(FontLibrary &library, const QSortFilterProxyModel &favourites, QuickView *menu)
        : FaceNameDelegate(library, Look::MenuItem, menu), m_favourites(favourites), m_menu(menu)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize size = FaceNameDelegate::sizeHint(option, index);
        // The separator has no row of its own: the last favourite's row is made taller by its
        // height, and paint() must take off the same amount.
        return lastFavourite(index) ? size + QSize(0, separatorHeight(*m_menu)) : size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!lastFavourite(index)) {
            FaceNameDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        // QRect's bottom is inclusive. With a row from 0 to 29 and a separator 8 high, the item
        // ends at 21 and the strip below runs from 22 to 29, with its line at 25.
        item.rect.setBottom(option.rect.bottom() - separatorHeight(*m_menu));
        const QRect below(option.rect.left(), item.rect.bottom() + 1, option.rect.width(),
                          option.rect.bottom() - item.rect.bottom());
        painter->fillRect(below, m_menu->palette().window());
        painter->fillRect(QRect(below.left(), below.center().y(), below.width(), 1), m_menu->palette().mid());
        // The name is drawn in the shortened rectangle, so that the item's highlight stops above
        // the separator.
        FaceNameDelegate::paint(painter, item, index);
    }

private:
    // The favourites are the list's first rows: with three of them row 2 is the last. Without
    // favourites this compares with -1, which no valid row has, so no separator appears.
    bool lastFavourite(const QModelIndex &index) const { return index.row() == m_favourites.rowCount() - 1; }

    const QSortFilterProxyModel &m_favourites;
    QuickView *m_menu;
};

QuickView::QuickView(FontListModel &fonts, FontLibrary &library, QWidget *parent)
    : QMenu(parent), m_fonts(fonts), m_library(library)
{
    setObjectName(QStringLiteral("mitQuickView"));
    setTitle(tr("QuickView"));
    m_favourites.setSourceModel(&m_fonts);
    m_favourites.setFilterRole(FontListModel::FavouriteRole);
    // The filter compares the role's data as text, in which a true bool reads "true".
    m_favourites.setFilterFixedString(QStringLiteral("true"));
    // The favourites must be added first: lastFavourite() and familyRow() both count on them being
    // the top rows.
    m_rows.addSourceModel(&m_favourites);
    m_rows.addSourceModel(&m_fonts);
    m_items = new Items(m_library, m_favourites, this);
    lstQuickView = new MenuList(this);
    lstQuickView->setObjectName(QStringLiteral("lstQuickView"));
    lstQuickView->setAccessibleName(tr("QuickView"));
    lstQuickView->setItemDelegate(m_items);
    lstQuickView->setModel(&m_rows);
    connect(lstQuickView, &MenuList::chosen, this, [this](int row) { emit chosen(m_fonts.face(familyRow(row))); });
    auto *items = new QWidgetAction(this);
    items->setDefaultWidget(lstQuickView);
    addAction(items);
    // A change only marks the rows. Measuring waits for aboutToShow, so many changes while the
    // menu is closed cost one measurement.
    const auto stale = [this] { m_stale = true; };
    connect(&m_rows, &QAbstractItemModel::modelReset, this, stale);
    connect(&m_rows, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&m_rows, &QAbstractItemModel::layoutChanged, this, stale);
    connect(this, &QMenu::aboutToShow, this, &QuickView::measureIfDue);
    // An interval of zero lets the timer fire once the waiting events are handled, which keeps the
    // program answering between slices.
    m_ahead.setInterval(0);
    connect(&m_ahead, &QTimer::timeout, this, &QuickView::measureSliceAhead);
    connect(&m_library, &FontLibrary::measuringFinished, &m_ahead, qOverload<>(&QTimer::start));
}

// Only the delegate learns the new size here; measureIfDue() notices at the next opening that it
// differs from the size last measured at.
void QuickView::setPixelSize(int pixelSize)
{
    m_items->setPixelSize(pixelSize);
}

// Names drawn partly in the menu's face are measured by Qt's text layout, which for a thousand of
// Debian's fonts took a good part of the first opening: once the faces are measured, they are
// measured ahead, a slice at each turn of the event loop.
void QuickView::measureSliceAhead()
{
    constexpr int kSlice = 100; // about 3 ms
    // The size and the menu's font are read anew for each slice, so a change between slices counts
    // from the next one. The timer runs until measureAhead() returns false, and measuringFinished
    // starts it again.
    if (!m_library.renderer().measureAhead(m_items->pixelSize(), font(), kSlice))
        m_ahead.stop();
}

int QuickView::familyRow(int row) const
{
    const int favourites = m_favourites.rowCount();
    // A favourite's row is mapped back through the filter; a later row only has the favourites'
    // count taken off. With three favourites, row 5 of the menu is row 2 of the font list.
    return row < favourites ? m_favourites.mapToSource(m_favourites.index(row, 0)).row() : row - favourites;
}

void QuickView::measureIfDue()
{
    const int pixelSize = m_items->pixelSize();
    // Asked ahead of the test, so that the call happens at every opening and is not skipped when
    // m_stale already decides.
    const bool estimated = m_items->takeEstimated();
    // One reason is enough to measure again. m_stale starts out true, so the first opening always
    // measures.
    if (!m_stale && !estimated && pixelSize == m_pixelSize)
        return;
    m_stale = false;
    m_pixelSize = pixelSize;
    lstQuickView->remeasure();
}
