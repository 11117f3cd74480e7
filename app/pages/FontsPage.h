// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/delegates/FaceNameDelegate.h"
#include "app/pages/Page.h"
#include "fonts/FontFilterModel.h"

#include <QColor>

#include <optional>

class Favourites;
class FaceSource;
class FontInstaller;
class FontLibrary;
class FontListModel;
class OwnerDrawListBox;
class Panel;
class QAction;
class QHelpEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QToolButton;
class Splitter;
class ViewerSession;

// The Fonts page: the list of installed families, drawn in a standard readable font with the
// sample pane below it, or each name in its own face, and the filter above it that narrows it down;
// the list's menu views or prints the selected family's font in the font viewer, or removes a
// family the user installed.
class FontsPage : public Page
{
    Q_OBJECT
public:
    // How the list and the sample are drawn, as the Options page says.
    struct Options {
        bool standardFont = true;    // the list in a standard readable font, the sample below it
        bool rowsShowSample = false; // rows drawn in their faces show the sample's text
        int samplePixelSize = 0;
        QColor sampleColor = Qt::black;
    };

    // fonts gives the list its rows, which library measures and draws; viewer shows the families'
    // fonts; faces gives the stand-ins of the faces this platform lacks and the files of a family's
    // fonts; installer removes the user's fonts; favourites holds the families the user marked.
    FontsPage(FontListModel &fonts, FontLibrary &library, ViewerSession &viewer, const FaceSource &faces,
              const FontInstaller &installer, Favourites &favourites, QWidget *parent);

    void bindHandlers() override;
    void enter() override;
    QList<StoredControl> storedControls() const override;
    // The selected family, none when the list is empty.
    std::optional<QString> selectedFace() const;
    // Selects face, as a click on its row does (chosen in QuickView).
    void selectFace(const QString &face);

    // Taken at the next entry of the page.
    void setOptions(const Options &options) { m_options = options; }
    // The size the rows draw their faces at; a new size measures the rows again at the next entry
    // of this page or the Options page.
    void setSelectorPixelSize(int pixelSize);
    // Measures the rows again if the selector size was edited since they were last measured.
    void remeasureIfSizeChanged();
    // Rows sized before their faces were measured get their own heights now.
    void measuringFinished();
    void ckbSampleHorizScrollClick(bool shown);

signals:
    // The pointer moved over the list: the name under it, empty when it is over no row.
    void hovered(const QString &name);
    // The filter or the catalogue changed: "N of M families" while the filter asks anything, else
    // empty.
    void filtered(const QString &summary);

protected:
    void followPalette() override;

private:
    void createControls();
    void createMenus();
    void applyPictures();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void keepPlace();
    void findPlace();
    void edtFilterChange();
    bool edtFilterKeyPress(const QKeyEvent &event);
    void ltbFontsMouseMove(QMouseEvent *event);
    bool ltbFontsToolTip(const QHelpEvent &event);
    bool showsNameWhole(const QModelIndex &index) const;
    void followRowText();
    void ltbFontsClick();
    void ltbFontsDblClick();
    void pomListPopup();
    void pitViewPrintFontClick(QAction *sender);
    void pitCopyNameClick();
    void pitFavouriteClick();
    QStringList removableFiles() const;
    void pitRemoveFontClick();
    void applySampleSettings();
    void applySampleColor();
    void applySampleFace();
    void setSampleText(const QString &text);
    void setSampleStyle(QToolButton *button, void (QFont::*set)(bool));
    void pitChangeTextClick(QAction *sender);
    void memSampleChange();
    void tbbBoldClick();
    void tbbItalicClick();
    void tbbUnderlineClick();
    void pnlStylesResize();

    FontListModel &m_fonts;
    FaceNameDelegate m_names; // measures and draws the rows in their faces
    Options m_options;
    ViewerSession &m_viewer;
    const FaceSource &m_faces;
    const FontInstaller &m_installer;
    Favourites &m_favourites;
    FontFilterModel m_filter{m_fonts}; // what the list shows
    bool m_selectorSizeChanged = false;
    QString m_sampleFace;             // selected for the sample, not given to it yet
    QColor m_sampleColor = Qt::black; // the stored colour as the sample last took it
    // While the catalogue is swapped: the selected family and the family at the top.
    std::optional<QString> m_keptSelected;
    std::optional<QString> m_keptTop;

    QLineEdit *edtFilter = nullptr;
    Panel *pnlListBox = nullptr;
    OwnerDrawListBox *ltbFonts = nullptr;
    Splitter *splSelector = nullptr;
    Panel *pnlSample = nullptr;
    QPlainTextEdit *memSample = nullptr;
    QWidget *pnlStyles = nullptr;
    QToolButton *tbbBold = nullptr;
    QToolButton *tbbItalic = nullptr;
    QToolButton *tbbUnderline = nullptr;
    QToolButton *tbbChangeText = nullptr;
    QMenu *pomText = nullptr;
    QAction *pitAlphaLower = nullptr;
    QAction *pitAlphaUpper = nullptr;
    QAction *pitAlphaAll = nullptr;
    QAction *pitNumbers = nullptr;
    QAction *pitMixed = nullptr;
    QAction *pitCustom = nullptr;
    QMenu *pomList = nullptr;
    QAction *pitViewFont = nullptr;
    QAction *pitPrintFont = nullptr;
    QAction *pitRemoveFont = nullptr;
    QAction *pitCopyName = nullptr;
    QAction *pitFavourite = nullptr;
};
