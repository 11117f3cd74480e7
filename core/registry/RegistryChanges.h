// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/RegistryData.h"

#include <QList>
#include <QString>

// A set of changes to the registry, kept in the order they were made, so that they can be applied
// together to whatever the store holds at the moment of saving: a deleted key tree stays deleted,
// and a subkey deleted and written again is replaced as a whole.
class RegistryChanges
{
public:
    void createKey(const QString &path);
    void setValue(const QString &path, const QString &name, const RegValue &value);
    void deleteTree(const QString &path);

    bool isEmpty() const { return m_changes.isEmpty(); }
    // The name of the first value the changes set; empty when they set none.
    QString firstValueName() const;
    void clear() { m_changes.clear(); }
    void applyTo(RegistryData &data) const;

private:
    enum class Kind { CreateKey, SetValue, DeleteTree };
    struct Change {
        Kind kind;
        QString path;
        QString name;
        RegValue value;
    };
    QList<Change> m_changes;
};
