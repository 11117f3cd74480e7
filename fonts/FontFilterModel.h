// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/text/FamilyQuery.h"

#include <QSortFilterProxyModel>

class FontListModel;

// The rows of the font list model that pass the font list's filter (see FamilyQuery), in
// catalogue order: the families whose names hold the filter's words, whose regular faces have the
// characters it asks for and cover its languages, as the catalogue's listing of the installed
// fonts tells. An empty filter passes every family.
//
// Used on the GUI thread only.
class FontFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FontFilterModel(FontListModel &fonts, QObject *parent = nullptr);

    // Filters by text, as typed into the filter field.
    void setFilterText(const QString &text);
    // Whether the filter asks anything.
    bool filters() const { return !m_query.isEmpty(); }
    // The family of a row.
    QString face(int row) const;
    // The font list model's row of a row.
    int sourceRow(int row) const;
    // The row of face, else of the first family after it that passes, else the last row; -1 when no
    // family passes.
    int rowAtOrAfter(const QString &face) const;
    // "N of M families".
    QString summary() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const QString &foldedName(int sourceRow) const;

    FontListModel &m_fonts;
    FamilyQuery m_query;
    mutable QStringList m_foldedNames; // of the catalogue's families, folded once it is filtered by words
};
