// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontview/SampleSheet.h"

#include <QWidget>

// The sample sheet on the screen, as tall as its lines at the width it is given.
class SheetView : public QWidget
{
public:
    explicit SheetView(const SampleSheet &sheet, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QList<SampleSheet::Line> &linesFor(int width) const;

    const SampleSheet &m_sheet;
    mutable int m_width = -1; // the width the lines were laid out for
    mutable QList<SampleSheet::Line> m_lines;
};
