// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontFilterModel.h"

#include "core/fonts/FaceCoverage.h"
#include "fonts/FontListModel.h"

#include <QLocale>

#include <algorithm>

FontFilterModel::FontFilterModel(FontListModel &fonts, QObject *parent) : QSortFilterProxyModel(parent), m_fonts(fonts)
{
    // Before the proxy's own handler, which filters the new catalogue's rows.
    connect(&fonts, &QAbstractItemModel::modelReset, this, [this] { m_foldedNames.clear(); });
    setSourceModel(&fonts);
}

// One signal of a changed layout, where the proxy's invalidateFilter() would signal every run of
// rows that came or went: with thousands of families each of them made the list lay its rows out.
void FontFilterModel::setFilterText(const QString &text)
{
    m_query = FamilyQuery(text);
    invalidate();
}

QString FontFilterModel::face(int row) const
{
    return m_fonts.face(sourceRow(row));
}

int FontFilterModel::sourceRow(int row) const
{
    return mapToSource(index(row, 0)).row();
}

int FontFilterModel::rowAtOrAfter(const QString &face) const
{
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    const int wanted = m_fonts.rowAtOrAfter(face);
    // The rows keep the catalogue's order, so their source rows ascend.
    int first = 0;
    int last = rows;
    while (first < last) {
        const int middle = (first + last) / 2;
        if (sourceRow(middle) < wanted)
            first = middle + 1;
        else
            last = middle;
    }
    return std::min(first, rows - 1);
}

QString FontFilterModel::summary() const
{
    const QLocale locale;
    return tr("%1 of %2 families").arg(locale.toString(rowCount()), locale.toString(m_fonts.rowCount()));
}

const QString &FontFilterModel::foldedName(int sourceRow) const
{
    if (m_foldedNames.isEmpty()) {
        const int rows = m_fonts.rowCount();
        m_foldedNames.reserve(rows);
        for (int row = 0; row < rows; ++row)
            m_foldedNames.append(FamilyQuery::foldedName(m_fonts.face(row)));
    }
    return m_foldedNames.at(sourceRow);
}

bool FontFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_query.isEmpty())
        return true;
    if (m_query.hasWords() && !m_query.matchesName(foldedName(sourceRow)))
        return false;
    const FaceCoverage &coverage = m_fonts.coverage();
    const QString face = m_fonts.face(sourceRow);
    return (m_query.characters().isEmpty() || coverage.hasCharacters(face, m_query.characters())) &&
           (m_query.languages().isEmpty() || coverage.coversLanguages(face, m_query.languages()));
}
