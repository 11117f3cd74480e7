// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/NameList.h"

#include "core/text/NameComparison.h"

#include <algorithm>

// Finds each name's place by binary search, which relies on the entries staying sorted.
qsizetype NameList::add(const QString &name)
{
    const auto at =
        std::lower_bound(m_entries.cbegin(), m_entries.cend(), name,
                         [this](const Entry &e, const QString &n) { return m_comparison->compare(e.name, n) < 0; });
    const qsizetype index = at - m_entries.cbegin();
    // Only the first entry not below name can equal it; an equal one keeps the spelling it was
    // first added with.
    if (at == m_entries.cend() || !m_comparison->equal(at->name, name))
        m_entries.insert(index, Entry{name, 0});
    return index;
}

qsizetype NameList::addWithValue(const QString &name, int value)
{
    const qsizetype index = add(name);
    m_entries[index].value = value;
    return index;
}
