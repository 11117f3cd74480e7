// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class NameComparison;

// The list of installed font families that the font list and the QuickView menu offer.
namespace FontCatalogue {

// Builds the catalogue from the face names in the order the font enumeration reported them
// (one name per font and character set): consecutive equal names become one entry, the entries
// are sorted ignoring letter case, and the starting placeholder "Default" is removed.
QStringList build(const QStringList &reportedNames, const NameComparison &comparison);

// Sorts names ascending by comparison with the list's quicksort: the middle element is the
// pivot and names that compare equal end in no defined order.
void quickSort(QStringList &names, const NameComparison &comparison);

} // namespace FontCatalogue
