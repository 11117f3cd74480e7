// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Controls.h"

#include "core/fonts/FaceSource.h"
#include "core/fonts/FontSize.h"
#include "widgets/Contrast.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

// The pictures are compiled into this library, whose resources need an explicit start.
static void initPictures()
{
    // The macro declares a function, so it must stand outside any namespace; hence this function
    // at file level.
    Q_INIT_RESOURCE(pictures);
}

namespace {

// The resource file of one of the program's pictures; the resources start with the first asked for.
QString pictureFile(const char *name)
{
    // A static local is initialised once, on the first call, which starts the resources before any
    // path to them is handed out.
    static const bool started = (initPictures(), true);
    Q_UNUSED(started);
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}

} // namespace

namespace Controls {

void setHint(QWidget *w, const QString &hint)
{
    w->setStatusTip(hint);
    w->setAccessibleDescription(hint);
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *l = make<QLabel>(parent, name, place);
    l->setText(caption);
    // Once the text is set, this replaces the size that came from place; only the position is
    // kept.
    l->adjustSize();
    return l;
}

QFrame *topLine(QWidget *parent, const char *name, QRect place)
{
    auto *line = make<QFrame>(parent, name, place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    line->setFixedHeight(2);
    // make ignores a place without a valid size, so the position is set here as well.
    line->move(place.topLeft());
    return line;
}

QIcon picture(const char *name)
{
    return QIcon(pictureFile(name));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addFile(pictureFile("typorama"), QSize(size, size));
    return icon;
}

QColor pageColor(const QWidget &widget)
{
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(&widget);
    frame.rect = QRect(0, 0, 16, 16);
    QImage page(frame.rect.size(), QImage::Format_RGB32);
    // Where the style leaves the middle of the page unpainted, the window colour is what gets
    // sampled.
    page.fill(widget.palette().color(QPalette::Window));
    QPainter painter(&page);
    widget.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, &widget);
    // The centre of the 16 by 16 image is pixel (7, 7), clear of the frame's thin edges.
    return page.pixelColor(frame.rect.center());
}

QIcon glyphPicture(const char *name, QSize size, const QWidget &on)
{
    const QIcon drawn = picture(name);
    const QColor ink = Contrast::legible(Qt::black, pageColor(on), on.palette().color(QPalette::ButtonText));
    // legible returns black unchanged where it will do, and the picture then still scales to other
    // sizes; a recoloured one is a single pixmap.
    if (ink == QColor(Qt::black))
        return drawn;
    QPixmap inked = drawn.pixmap(size);
    QPainter painter(&inked);
    // SourceIn keeps the alpha of the pixels already there and takes only the colour from the
    // fill, so the shape and its soft edges survive.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(inked.rect(), ink);
    return QIcon(inked);
}

void makeDefaultItem(QAction *item)
{
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
}

QFont faceFont(const FaceSource &faces, const QString &family, int pixelSize)
{
    QFont font(faces.substituteFamily(family));
    font.setPixelSize(pixelSize);
    return font;
}

int pointsToPixels(const QWidget &widget, int points)
{
    const QWidget *window = widget.window();
    // QFontInfo gives the pixel size in use even when the window's font was set in points, where
    // QFont::pixelSize() would return -1.
    return FontSize::pixels(points, window->screen()->logicalDotsPerInch(), QFontInfo(window->font()).pixelSize());
}

int maxNameWidth(const QWidget &widget)
{
    return widget.window()->screen()->availableGeometry().width();
}

QMessageBox::StandardButton plainBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // By default the box guesses the format, and a name that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace Controls
