// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontCatalogue.h"

#include "core/text/NameComparison.h"

#include <QCollatorSortKey>

#include <vector>

namespace {

const QString kPlaceholder = QStringLiteral("Default");

struct Entry {
    QString name;
    QCollatorSortKey key;
};

// Hoare's partitioning around the middle element, as the string list sorts itself.
void quickSort(std::vector<Entry> &entries, qsizetype left, qsizetype right)
{
    qsizetype i = left;
    do {
        i = left;
        qsizetype j = right;
        qsizetype pivot = (left + right) / 2;
        do {
            while (entries[i].key.compare(entries[pivot].key) < 0)
                ++i;
            while (entries[j].key.compare(entries[pivot].key) > 0)
                --j;
            if (i <= j) {
                std::swap(entries[i], entries[j]);
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            quickSort(entries, left, j);
        left = i;
    } while (i < right);
}

} // namespace

namespace FontCatalogue {

void quickSort(QStringList &names, const NameComparison &comparison)
{
    if (names.size() < 2)
        return;
    // Sort keys compare as the collator does, without its per-comparison cost.
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const QString &name : names)
        entries.push_back({name, comparison.sortKey(name)});
    ::quickSort(entries, 0, qsizetype(entries.size()) - 1);
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(entries[i].name);
}

QStringList build(const QStringList &reportedNames, const NameComparison &comparison)
{
    QStringList working{kPlaceholder};
    for (const QString &name : reportedNames) {
        if (!comparison.equal(working.last(), name))
            working.append(name);
    }
    quickSort(working, comparison);
    for (qsizetype i = 0; i < working.size(); ++i) {
        if (comparison.equal(working[i], kPlaceholder)) {
            working.removeAt(i);
            break;
        }
    }
    return working;
}

} // namespace FontCatalogue
