// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/SheetView.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// Shows the sample sheet in a widget and paints the lines that touch the exposed area. Measuring
// and painting both go through linesFor, which keeps the lines of the last width asked for, so
// repaints at one width need no new layout.
constexpr int kPreferredWidth = 720;

} // namespace

SheetView::SheetView(const SampleSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

const QList<SampleSheet::Line> &SheetView::linesFor(int width) const
{
    if (width != m_width) {
        m_lines = m_sheet.layout(width);
        m_width = width;
    }
    return m_lines;
}

int SheetView::heightForWidth(int width) const
{
    const QList<SampleSheet::Line> &lines = linesFor(width);
    // Rounded up, so that a last line ending at 100.2 gets 101 pixels and is not cut off.
    return lines.isEmpty() ? 0 : int(std::ceil(lines.last().rect.bottom()));
}

QSize SheetView::sizeHint() const
{
    return QSize(kPreferredWidth, heightForWidth(kPreferredWidth));
}

// The sheet is paper: black on white, whatever the desktop's colours.
void SheetView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    for (const SampleSheet::Line &line : linesFor(width())) {
        // Aligned outwards to whole pixels, so a line covering part of an exposed pixel is drawn
        // too.
        if (line.rect.toAlignedRect().intersects(event->rect()))
            SampleSheet::draw(painter, line);
    }
}
