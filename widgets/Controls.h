// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QIcon>
#include <QMessageBox>
#include <QRect>
#include <QString>

class FaceSource;
class QAction;
class QFont;
class QFrame;
class QLabel;
class QWidget;

// What the main window and its pages share in making their controls and sizing their text. For the
// GUI thread.
namespace Controls {

// Names a control, and gives it a place in its parent when the place is fixed.
template <typename W> W *make(QWidget *parent, const char *name, QRect place = {})
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (place.isValid())
        w->setGeometry(place);
    return w;
}

// The hint shows in the status bar and tells screen readers what the control does.
void setHint(QWidget *w, const QString &hint);
// A label as wide as its caption in the font it ends up with.
QLabel *label(QWidget *parent, const char *name, const QString &caption, QRect place);
// A bevel that shows only its top line.
QFrame *topLine(QWidget *parent, const char *name, QRect place);
// One of the program's pictures.
QIcon picture(const char *name);
// The program's own icon, for its windows and the tray.
QIcon programIcon();
// The colour that the style fills a tab's page with (Fusion's is its button colour made lighter,
// not the window colour), on which the page's controls stand.
QColor pageColor(const QWidget &widget);
// One of the program's black line pictures (a letter, a caption) at size: black as drawn, but in the
// button text colour where black would not read on the background of on (a dark palette).
QIcon glyphPicture(const char *name, QSize size, const QWidget &on);
// Makes item its menu's default item, which is drawn in bold.
void makeDefaultItem(QAction *item);

// family at pixelSize; a face this platform may lack is asked for by the installed family that
// stands in for it (see Application::useInstalledDefaultFont).
QFont faceFont(const FaceSource &faces, const QString &family, int pixelSize);
// The pixel height of a size in points on the screen of widget's window.
int pointsToPixels(const QWidget &widget, int points);
// How wide a face's name is drawn at most: a name wider than the screen is cut short with an
// ellipsis; the status bar shows it whole.
int maxNameWidth(const QWidget &widget);

// Asks or tells in a box of plain text, for texts that hold font or file names, which are their
// makers' and the user's, not markup; the button chosen.
QMessageBox::StandardButton plainBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace Controls
