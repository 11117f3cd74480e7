// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuickView.h"

#include "app/Controls.h"
#include "fonts/FaceNameDelegate.h"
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
    auto *items = new QWidgetAction(this);
    items->setDefaultWidget(lstQuickView);
    addAction(items);
    connect(&m_fonts, &QAbstractItemModel::modelReset, this, [this] { m_stale = true; });
    connect(this, &QMenu::aboutToShow, this, &QuickView::measureIfDue);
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
