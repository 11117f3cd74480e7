// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuickView.h"

#include "fonts/FaceNameDelegate.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "widgets/Controls.h"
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

QuickView::QuickView(FontListModel &fonts, const FaceNameDelegate &delegate, FontLibrary &library, QWidget *parent)
    : QMenu(parent), m_fonts(fonts), m_delegate(delegate), m_library(library)
{
    setObjectName(QStringLiteral("mitQuickView"));
    setTitle(tr("QuickView"));
    m_favourites.setSourceModel(&m_fonts);
    m_favourites.setFilterRole(FontListModel::FavouriteRole);
    m_favourites.setFilterFixedString(QStringLiteral("true"));
    m_rows.addSourceModel(&m_favourites);
    m_rows.addSourceModel(&m_fonts);
    // The selector size and the width bound are read once for all the rows of one measuring.
    const auto measure = [this](int row, int &width, int &height) {
        bool estimated = false;
        bool lastFavourite = false;
        m_delegate.QuickViewMeasureItem(familyRow(row, &lastFavourite), m_pixelSize, width, height, font(), m_maxWidth,
                                        estimated);
        m_estimated = m_estimated || estimated;
        if (lastFavourite)
            height += separatorHeight(*this);
    };
    const auto draw = [this](QPainter &canvas, int row, const QRect &rect) {
        bool lastFavourite = false;
        const int family = familyRow(row, &lastFavourite);
        QRect item = rect;
        if (lastFavourite) {
            // The separator stands on the menu's background, below the item's highlight.
            item.setBottom(rect.bottom() - separatorHeight(*this));
            const QRect below(rect.left(), item.bottom() + 1, rect.width(), rect.bottom() - item.bottom());
            canvas.fillRect(below, palette().window());
            canvas.fillRect(QRect(below.left(), below.center().y(), below.width(), 1), palette().mid());
        }
        m_delegate.QuickViewDrawItem(canvas, family, item, Controls::maxNameWidth(*this), font());
    };
    lstQuickView = new MenuList(measure, draw, this);
    lstQuickView->setObjectName(QStringLiteral("lstQuickView"));
    lstQuickView->setAccessibleName(tr("QuickView"));
    lstQuickView->setModel(&m_rows);
    connect(lstQuickView, &MenuList::chosen, this, [this](int row) { emit chosen(m_fonts.face(familyRow(row))); });
    auto *items = new QWidgetAction(this);
    items->setDefaultWidget(lstQuickView);
    addAction(items);
    const auto stale = [this] { m_stale = true; };
    connect(&m_rows, &QAbstractItemModel::modelReset, this, stale);
    connect(&m_rows, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&m_rows, &QAbstractItemModel::layoutChanged, this, stale);
    connect(this, &QMenu::aboutToShow, this, &QuickView::measureIfDue);
    m_ahead.setInterval(0);
    connect(&m_ahead, &QTimer::timeout, this, &QuickView::measureSliceAhead);
    connect(&m_library, &FontLibrary::measuringFinished, &m_ahead, qOverload<>(&QTimer::start));
}

// Names drawn partly in the menu's face are measured by Qt's text layout, which for a thousand of
// Debian's fonts took a good part of the first opening: once the faces are measured, they are
// measured ahead, a slice at each turn of the event loop.
void QuickView::measureSliceAhead()
{
    constexpr int kSlice = 100; // about 3 ms
    if (!m_library.renderer().measureAhead(m_delegate.pixelSize(), font(), kSlice))
        m_ahead.stop();
}

int QuickView::familyRow(int row, bool *lastFavourite) const
{
    const int favourites = m_favourites.rowCount();
    if (lastFavourite)
        *lastFavourite = row == favourites - 1;
    return row < favourites ? m_favourites.mapToSource(m_favourites.index(row, 0)).row() : row - favourites;
}

void QuickView::measureIfDue()
{
    const int pixelSize = m_delegate.pixelSize();
    if (!m_stale && !m_estimated && pixelSize == m_pixelSize)
        return;
    m_stale = false;
    m_estimated = false;
    m_pixelSize = pixelSize;
    m_maxWidth = Controls::maxNameWidth(*this);
    lstQuickView->remeasure();
}
