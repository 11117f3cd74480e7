// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuickView.h"

#include "app/Controls.h"
#include "fonts/FaceNameDelegate.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "widgets/MenuList.h"

#include <QWidgetAction>

QuickView::QuickView(FontListModel &fonts, const FaceNameDelegate &delegate, QWidget *parent)
    : QMenu(parent), m_fonts(fonts), m_delegate(delegate)
{
    setObjectName(QStringLiteral("mitQuickView"));
    setTitle(QStringLiteral("QuickView"));
    // The selector size and the width bound are read once for all the rows of one measuring.
    const auto measure = [this](int row, int &width, int &height) {
        bool estimated = false;
        m_delegate.QuickViewMeasureItem(row, m_pixelSize, width, height, font(), m_maxWidth, estimated);
        m_estimated = m_estimated || estimated;
    };
    const auto draw = [this](QPainter &canvas, int row, const QRect &rect) {
        m_delegate.QuickViewDrawItem(canvas, row, rect, Controls::maxNameWidth(*this), font());
    };
    lstQuickView = new MenuList(measure, draw, this);
    lstQuickView->setObjectName(QStringLiteral("lstQuickView"));
    lstQuickView->setAccessibleName(QStringLiteral("QuickView"));
    lstQuickView->setModel(&m_fonts);
    connect(lstQuickView, &MenuList::chosen, this, [this](int row) { emit chosen(m_fonts.face(row)); });
    auto *items = new QWidgetAction(this);
    items->setDefaultWidget(lstQuickView);
    addAction(items);
    connect(&m_fonts, &QAbstractItemModel::modelReset, this, [this] { m_stale = true; });
    connect(this, &QMenu::aboutToShow, this, &QuickView::measureIfDue);
    m_ahead.setInterval(0);
    connect(&m_ahead, &QTimer::timeout, this, &QuickView::measureSliceAhead);
    connect(&m_fonts.library(), &FontLibrary::measuringFinished, &m_ahead, qOverload<>(&QTimer::start));
}

// Names drawn partly in the menu's face are measured by Qt's text layout, which for a thousand of
// Debian's fonts took a good part of the first opening: once the faces are measured, they are
// measured ahead, a slice at each turn of the event loop.
void QuickView::measureSliceAhead()
{
    constexpr int kSlice = 100; // about 3 ms
    if (!m_fonts.library().renderer().measureAhead(m_fonts.selectorPixelSize(), font(), kSlice))
        m_ahead.stop();
}

void QuickView::measureIfDue()
{
    const int pixelSize = m_fonts.selectorPixelSize();
    if (!m_stale && !m_estimated && pixelSize == m_pixelSize)
        return;
    m_stale = false;
    m_estimated = false;
    m_pixelSize = pixelSize;
    m_maxWidth = Controls::maxNameWidth(*this);
    lstQuickView->remeasure();
}
