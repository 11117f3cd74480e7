// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontCatalogue.h"

#include "core/text/NameComparison.h"

#include <QCollatorSortKey>

#include <vector>

namespace {

const QString kPlaceholder = QStringLiteral("Default");

// A name with its sort key, made once: the keys compare as the collator does, without its cost of
// folding and collating both names at every comparison.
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

void quickSort(std::vector<Entry> &entries)
{
    if (entries.size() > 1)
        quickSort(entries, 0, qsizetype(entries.size()) - 1);
}

QStringList names(std::vector<Entry> &entries)
{
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (Entry &entry : entries)
        names.append(std::move(entry.name));
    return names;
}

} // namespace

namespace FontCatalogue {

void quickSort(QStringList &names, const NameComparison &comparison)
{
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const QString &name : names)
        entries.push_back({name, comparison.sortKey(name)});
    ::quickSort(entries);
    names = ::names(entries);
}

// A font is reported once per character set, so most names repeat the one before them word for
// word: those are equal without a key of their own.
QStringList build(const QStringList &reportedNames, const NameComparison &comparison)
{
    std::vector<Entry> working;
    working.push_back({kPlaceholder, comparison.sortKey(kPlaceholder)});
    for (const QString &name : reportedNames) {
        if (name == working.back().name)
            continue;
        QCollatorSortKey key = comparison.sortKey(name);
        if (key.compare(working.back().key) != 0)
            working.push_back({name, key});
    }
    ::quickSort(working);
    const QCollatorSortKey placeholder = comparison.sortKey(kPlaceholder);
    for (auto entry = working.begin(); entry != working.end(); ++entry) {
        if (entry->key.compare(placeholder) == 0) {
            working.erase(entry);
            break;
        }
    }
    return names(working);
}

} // namespace FontCatalogue
