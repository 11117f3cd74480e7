// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontListModel.h"

#include "core/settings/Favourites.h"
#include "core/text/NameComparison.h"
#include "core/text/VisibleText.h"
#include "fonts/FontLibrary.h"

#include <algorithm>

// Presents the library's list of face names as rows without copying it, so a row number is an
// index into that list and holds only until the next catalogue swap. The library's signals drive
// the resets, while changes to the favourites only repaint rows.
FontListModel::FontListModel(FontLibrary &library, QObject *parent) : QAbstractListModel(parent), m_library(library)
{
    connect(&library, &FontLibrary::catalogueAboutToChange, this, &FontListModel::beginResetModel);
    connect(&library, &FontLibrary::catalogueChanged, this, &FontListModel::endResetModel);
}

void FontListModel::setFavourites(const Favourites &favourites, const QIcon &mark)
{
    m_favourites = &favourites;
    m_mark = mark;
    connect(&favourites, &Favourites::changed, this, [this] {
        // The slot doesn't learn which face changed, so it announces all rows; with none, the last
        // index would be row -1.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole, FavouriteRole});
    });
}

bool FontListModel::isFavourite(const QString &face) const
{
    return m_favourites && m_favourites->contains(face);
}

const FaceCoverage &FontListModel::coverage() const
{
    return m_library.coverage();
}

QString FontListModel::face(int row) const
{
    // The row must be within the list, as at() does no recovery.
    return m_library.fontList().at(row);
}

int FontListModel::rowAtOrAfter(const QString &face) const
{
    const QStringList &list = m_library.fontList();
    if (const qsizetype row = list.indexOf(face); row >= 0)
        return int(row);
    const NameComparison comparison;
    // The binary search relies on the list being sorted by this same comparison.
    const auto after = std::lower_bound(list.begin(), list.end(), face, [&](const QString &entry, const QString &name) {
        return comparison.compare(entry, name) < 0;
    });
    // With five names and a face sorting after them all, min(5, 4) gives row 4; an empty list
    // gives min(0, -1), so -1.
    return int(std::min(after - list.begin(), list.size() - 1));
}

int FontListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_library.fontList().size());
}

// Screen readers read a name as it shows, with its control characters made visible.
QVariant FontListModel::data(const QModelIndex &index, int role) const
{
    // Stale or foreign indexes stop here, before at() is given their row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString &face = m_library.fontList().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return face;
    case Qt::AccessibleTextRole:
        return visibleText(face);
    case Qt::DecorationRole:
        return isFavourite(face) ? QVariant(m_mark) : QVariant();
    case FavouriteRole:
        return isFavourite(face);
    default:
        return {};
    }
}
