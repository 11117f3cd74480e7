// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/pages/Page.h"

#include <optional>

class CodePageCharacters;
class FaceSource;
class FontLibrary;
class Panel;
class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;

// The Information page: the selected face's name drawn in that face, its full names and scripts,
// and a viewer of its single characters with a size scroll bar and a character code scroll bar.
class InformationPage : public Page
{
    Q_OBJECT
public:
    // faces answers the face query; codePages gives the viewer's characters; library follows the
    // installed fonts.
    InformationPage(const FaceSource &faces, const CodePageCharacters &codePages, FontLibrary &library,
                    QWidget *parent);

    void bindHandlers() override;
    void enter() override;
    QList<StoredControl> storedControls() const override;
    void layOut() override;
    // The face the page shows from its next entry on: the family selected in the list, if any.
    void setFace(const std::optional<QString> &face) { m_face = face; }

protected:
    void followPalette() override;

private:
    void createControls();
    void applyGrey();
    void stackControls(const QString &face);
    void cmbScriptsChange();
    void scbCharChange();
    void scbCharSizeChange();
    void pnlCharResize();
    bool eventFilter(QObject *watched, QEvent *event) override;

    const FaceSource &m_faces;
    const CodePageCharacters &m_codePages;
    FontLibrary &m_library;
    std::optional<QString> m_face;
    int m_panelCharSet = 1;         // the character panel font's character set
    bool m_panelSymbolCmap = false; // the panel's face has a symbol cmap

    QLabel *lblFaceName = nullptr;
    QLabel *lblFaceNameSerif = nullptr;
    QFrame *bvlTopLine = nullptr;
    QLabel *lblFullNames = nullptr;
    QComboBox *cmbFullNames = nullptr;
    QLabel *lblScripts = nullptr;
    QComboBox *cmbScripts = nullptr;
    QLabel *lblSize = nullptr;
    QScrollBar *scbCharSize = nullptr;
    Panel *pnlChar = nullptr;
    QLabel *lblCurrentSize = nullptr;
    QLabel *lblCurrentChar = nullptr;
    QLabel *lblNoGlyph = nullptr; // in the panel, where the face has no glyph for its character
    QScrollBar *scbChar = nullptr;
    QLabel *lblChar = nullptr;
};
