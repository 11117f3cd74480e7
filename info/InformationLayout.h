// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the Information page's controls stand: stacked under the face name label, each by the
// height the one above has at that moment, with the character panel taking what the page leaves.
namespace InformationLayout {

struct Heights {
    int faceName;
    int faceNameSerif;
    int fullNamesLabel;
    int fullNames;
    int scriptsLabel;
    int scripts;
    int sizeLabel;
    int sizeBar;
    int charPanel;
    int charBar;
};

struct Tops {
    int faceNameSerif;
    int topLine;
    int fullNamesLabel;
    int fullNames;
    int scriptsLabel;
    int scripts;
    int sizeLabel;
    int sizeBar;
    int charPanel;
    int charBar;
    int charLabel;
};

Tops stack(int faceNameTop, const Heights &heights);

// The character panel's height on a page pageHeight high: all that the controls below it leave,
// 8 pixels above the page's bottom. It is 0 or less on a page too short for it.
int charPanelHeight(int pageHeight, int charPanelTop, int charBarHeight, int charLabelHeight);

} // namespace InformationLayout
