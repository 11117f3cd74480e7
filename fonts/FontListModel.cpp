// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontListModel.h"

#include "fonts/FontLibrary.h"

FontListModel::FontListModel(FontLibrary &library, std::function<int()> selectorPixelSize, QObject *parent)
    : QAbstractListModel(parent), m_library(library), m_selectorPixelSize(std::move(selectorPixelSize))
{
}

void FontListModel::reload()
{
    beginResetModel();
    m_library.build();
    endResetModel();
}

QString FontListModel::face(int row) const
{
    return m_library.fontList().at(row);
}

int FontListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_library.fontList().size());
}

QVariant FontListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_library.fontList().at(index.row());
}
