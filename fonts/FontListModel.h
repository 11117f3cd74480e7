// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QIcon>

class FaceCoverage;
class Favourites;
class FontLibrary;

// The font families of the library's catalogue, one row each in catalogue order: what the font
// list shows and what QuickView's items stand for. The rows hold no copy of the names; a catalogue
// swapped in resets them.
//
// Used on the GUI thread only.
class FontListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit FontListModel(FontLibrary &library, QObject *parent = nullptr);

    // Whether a row's family is a favourite (a bool).
    static constexpr int FavouriteRole = Qt::UserRole;
    // The rows of favourites answer FavouriteRole, and mark as their Qt::DecorationRole.
    void setFavourites(const Favourites &favourites, const QIcon &mark);

    // What the catalogue's listing tells of the characters and languages that each family's
    // regular face covers.
    const FaceCoverage &coverage() const;
    // Whether face is a favourite.
    bool isFavourite(const QString &face) const;
    // The family of a row: the name as the font states it (Qt::DisplayRole; Qt::AccessibleTextRole
    // is the name as it shows).
    QString face(int row) const;
    // The row of face, else of the family that follows where it would stand, else the last row;
    // -1 when there are no rows.
    int rowAtOrAfter(const QString &face) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    FontLibrary &m_library;
    const Favourites *m_favourites = nullptr;
    QIcon m_mark;
};
