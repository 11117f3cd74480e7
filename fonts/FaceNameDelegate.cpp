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

QFont atSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QSize FaceNameDelegate::itemSize(int index, const QFont &standIn, bool *estimated) const
{
    const QString face = m_model.face(index);
    const int pixelSize = m_model.selectorPixelSize();
    const bool waits = m_model.library().waitsForMeasures(face);
    if (estimated)
        *estimated = waits;
    QSize size;
    if (waits) {
        const QFontMetrics metrics(atSize(standIn, pixelSize));
        size = QSize(metrics.horizontalAdvance(visibleText(face)), metrics.height());
    } else {
        size = m_model.library().renderer().nameSize(face, pixelSize, standIn);
    }
    return size + QSize(2 * kMargin, 2 * kMargin);
}

void FaceNameDelegate::drawName(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                const QFont &standIn) const
{
    canvas.fillRect(rect, canvas.brush());
    m_model.library().renderer().drawName(canvas, rect.topLeft() + QPoint(kMargin, kMargin), m_model.face(index),
                                          m_model.selectorPixelSize(), maxWidth, standIn);
}

void FaceNameDelegate::ltbFontsMeasureItem(int index, int &height, const QFont &standIn, bool &estimated) const
{
    height = itemSize(index, standIn, &estimated).height();
}

void FaceNameDelegate::ltbFontsDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                        const QFont &standIn, const QBrush &separator) const
{
    drawName(canvas, index, rect, maxWidth, standIn);
    canvas.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), separator);
}

void FaceNameDelegate::QuickViewMeasureItem(int index, int &width, int &height, const QFont &standIn,
                                            int maxWidth) const
{
    const QSize size = itemSize(index, standIn);
    width = qMin(size.width(), maxWidth);
    height = size.height();
}

void FaceNameDelegate::QuickViewDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                         const QFont &standIn) const
{
    const int nameWidth =
        m_model.library().renderer().nameSize(m_model.face(index), m_model.selectorPixelSize(), standIn).width() +
        2 * kMargin;
    drawName(canvas, index, rect, nameWidth > maxWidth ? rect.width() - 2 * kMargin : maxWidth, standIn);
}
