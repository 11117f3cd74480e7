// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/pages/Page.h"
#include "fonts/FontFilterModel.h"

#include <QColor>

#include <optional>

class FaceNameDelegate;
class Favourites;
class FaceSource;
class FontInstaller;
class FontListModel;
class OptionsPage;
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
    // fonts and delegate give the list its rows and draw them; options holds how the list and the
    // sample are drawn; viewer shows the families' fonts; faces gives the stand-ins of the faces
    // this platform lacks and the files of a family's fonts; installer removes the user's fonts;
    // favourites holds the families the user marked.
    FontsPage(FontListModel &fonts, const FaceNameDelegate &delegate, OptionsPage &options, ViewerSession &viewer,
              const FaceSource &faces, const FontInstaller &installer, Favourites &favourites, QWidget *parent);

    void bindHandlers() override;
    void enter() override;
    QList<StoredControl> storedControls() const override;
    // The selected family, none when the list is empty.
    std::optional<QString> selectedFace() const;
    // Selects face, as a click on its row does (chosen in QuickView).
    void selectFace(const QString &face);

    // The selector size was edited: the rows are measured again at the next entry of this page or
    // the Options page.
    void selectorSizeChanged() { SelectorSizeChanged = true; }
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
    int favouriteMarkWidth(const QModelIndex &index) const;
    void followRowText();
    void ltbFontsClick();
    void ltbFontsDblClick();
    void pomListPopup();
    void pitViewPrintFontClick(QAction *sender);
    void pitCopyNameClick();
    void pitFavouriteClick();
    void drawFavouriteMark(QPainter &canvas, int row, const QRect &rect) const;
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
    const FaceNameDelegate &m_delegate;
    OptionsPage &m_options;
    ViewerSession &m_viewer;
    const FaceSource &m_faces;
    const FontInstaller &m_installer;
    Favourites &m_favourites;
    FontFilterModel m_filter{m_fonts}; // what the list shows
    bool SelectorSizeChanged = false;
    bool m_listEstimated = false;     // rows sized before their faces were measured
    QString m_sampleFace;             // selected for the sample, not given to it yet
    QString m_rowText;                // what the rows drawn in their faces show for their names, if not empty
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
