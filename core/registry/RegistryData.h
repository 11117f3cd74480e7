// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/RegValue.h"

#include <QList>
#include <QMap>
#include <QString>

// The keys and values of one registry hive in memory. Key paths are full paths from the root
// ("HKEY_CURRENT_USER\Software\..."); key paths and value names are matched without regard to
// letter case, as the registry matches them, and keep the case they were first written in.
class RegistryData
{
public:
    struct Value {
        QString name; // empty for the key's default value
        RegValue value;
    };
    struct Key {
        QString path;
        QMap<QString, Value> values; // by folded name
    };

    bool keyExists(const QString &path) const;
    // Creates the key (and nothing else: a parent exists as long as a subkey does).
    void createKey(const QString &path);
    // Deletes the key with every subkey and value under it.
    void deleteTree(const QString &path);

    const Value *value(const QString &path, const QString &name) const;
    void setValue(const QString &path, const QString &name, const RegValue &value);
    bool deleteValue(const QString &path, const QString &name);

    // Keys in the stable order in which they are written: by folded path.
    QList<const Key *> keys() const;
    int valueCount() const;

    static QString fold(const QString &s) { return s.toCaseFolded(); }

private:
    QMap<QString, Key> m_keys; // by folded path
};
