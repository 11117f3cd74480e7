// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class NameComparison;

// A list of names kept in ascending order by the name comparison, without duplicates under it,
// each name with an attached value.
class NameList
{
public:
    struct Entry {
        QString name;
        int value = 0;
    };

    explicit NameList(const NameComparison &comparison) : m_comparison(&comparison) {}

    // Adds name unless an equal one is present; returns the index of the entry either way.
    qsizetype add(const QString &name);
    // Adds name as add() does, and attaches value to its entry.
    qsizetype addWithValue(const QString &name, int value);
    void clear() { m_entries.clear(); }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry &at(qsizetype i) const { return m_entries.at(i); }
    const QList<Entry> &entries() const { return m_entries; }

private:
    const NameComparison *m_comparison;
    QList<Entry> m_entries;
};
