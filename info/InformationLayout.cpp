// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/InformationLayout.h"

namespace InformationLayout {

// Adds up the tops from the face name down, each from the one before, so the order of the
// assignments matters. With faceNameTop 10 and heights 20 and 15, faceNameSerif is 32 and topLine
// 55.
Tops stack(int faceNameTop, const Heights &h)
{
    Tops t{};
    t.faceNameSerif = faceNameTop + h.faceName + 2;
    t.topLine = t.faceNameSerif + h.faceNameSerif + 8;
    t.fullNamesLabel = t.topLine + 8; // the line's own height does not count
    t.fullNames = t.fullNamesLabel + h.fullNamesLabel + 3;
    t.scriptsLabel = t.fullNames + h.fullNames + 8;
    t.scripts = t.scriptsLabel + h.scriptsLabel + 3;
    t.sizeLabel = t.scripts + h.scripts + 8;
    t.sizeBar = t.sizeLabel + h.sizeLabel + 3;
    t.charPanel = t.sizeBar + h.sizeBar + 5;
    t.charBar = t.charPanel + h.charPanel + 5;
    t.charLabel = t.charBar + h.charBar + 3;
    return t;
}

int charPanelHeight(int pageHeight, int charPanelTop, int charBarHeight, int charLabelHeight)
{
    // The first 8 is the gaps of 5 and 3 that stack() puts around the character bar.
    return pageHeight - charPanelTop - charBarHeight - 8 - charLabelHeight - 8;
}

} // namespace InformationLayout
