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

QSize FaceNameDelegate::itemSize(int row, const QFont &standIn, bool *estimated) const
{
    const QVariant measured = m_model.index(row).data(FontListModel::NameSizeRole);
    if (estimated)
        *estimated = !measured.isValid();
    QSize size = measured.toSize();
    if (!measured.isValid()) {
        QFont font = standIn;
        font.setPixelSize(m_model.selectorPixelSize());
        const QFontMetrics metrics(font);
        size = QSize(metrics.horizontalAdvance(visibleText(m_model.face(row))), metrics.height());
    }
    return size + QSize(2 * kMargin, 2 * kMargin);
}

int FaceNameDelegate::nameWidth(int row) const
{
    return m_model.library().renderer().nameWidth(m_model.face(row), m_model.selectorPixelSize());
}

void FaceNameDelegate::drawItem(QPainter &painter, int row, const QRect &rect, int maxWidth) const
{
    painter.fillRect(rect, painter.brush());
    m_model.library().renderer().drawName(painter, rect.topLeft() + QPoint(kMargin, kMargin), m_model.face(row),
                                          m_model.selectorPixelSize(), maxWidth);
}
