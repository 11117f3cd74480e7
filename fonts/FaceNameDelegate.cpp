// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FaceNameDelegate.h"

#include "core/text/VisibleText.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kMargin = 2;

} // namespace

QSize FaceNameDelegate::itemSize(int index, const QFont &standIn, bool *estimated) const
{
    const QVariant measured = m_model.index(index).data(FontListModel::NameSizeRole);
    if (estimated)
        *estimated = !measured.isValid();
    QSize size = measured.toSize();
    if (!measured.isValid()) {
        QFont font = standIn;
        font.setPixelSize(m_model.selectorPixelSize());
        const QFontMetrics metrics(font);
        size = QSize(metrics.horizontalAdvance(visibleText(m_model.face(index))), metrics.height());
    }
    return size + QSize(2 * kMargin, 2 * kMargin);
}

void FaceNameDelegate::drawName(QPainter &canvas, int index, const QRect &rect, int maxWidth) const
{
    canvas.fillRect(rect, canvas.brush());
    m_model.library().renderer().drawName(canvas, rect.topLeft() + QPoint(kMargin, kMargin), m_model.face(index),
                                          m_model.selectorPixelSize(), maxWidth);
}

void FaceNameDelegate::ltbFontsMeasureItem(int index, int &height, const QFont &standIn, bool &estimated) const
{
    height = itemSize(index, standIn, &estimated).height();
}

void FaceNameDelegate::ltbFontsDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                        const QBrush &separator) const
{
    drawName(canvas, index, rect, maxWidth);
    canvas.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), separator);
}

void FaceNameDelegate::QuickViewMeasureItem(int index, int &width, int &height, const QFont &standIn,
                                            int maxWidth) const
{
    const QSize size = itemSize(index, standIn);
    width = qMin(size.width(), maxWidth);
    height = size.height();
}

void FaceNameDelegate::QuickViewDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth) const
{
    const int nameWidth =
        m_model.library().renderer().nameWidth(m_model.face(index), m_model.selectorPixelSize()) + 2 * kMargin;
    drawName(canvas, index, rect, nameWidth > maxWidth ? rect.width() - 2 * kMargin : maxWidth);
}
