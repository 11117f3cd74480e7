// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

#include <functional>

class QAction;

// The style of an OwnerDrawMenu, whose plain items the program measures and draws itself. A menu
// taller than the screen scrolls, as the platform's menus do, instead of spreading into columns.
class OwnerDrawMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // width and height come preset to the standard measure and are replaced by the handler.
    using Measure = std::function<void(const QAction &item, int &width, int &height)>;
    // The painter's brush is the item's background (the highlight colour when selected) and its
    // pen the text colour.
    using Draw = std::function<void(const QAction &item, QPainter &canvas, const QRect &rect, bool selected)>;

    OwnerDrawMenuStyle(Measure measure, Draw draw);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    Measure m_measure;
    Draw m_draw;
};
