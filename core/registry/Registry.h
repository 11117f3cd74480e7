// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/RegValue.h"

#include <QString>

#include <optional>

// A registry hive as the program uses it: backslash key paths, one open key at a time and typed
// values. A key path that starts with a backslash is taken from the hive's root, any other from
// the open key. The hives themselves are UserRegistry and FontsRegistry.
class Registry
{
public:
    virtual ~Registry() = default;

    bool openKey(const QString &path, bool canCreate, QString *error = nullptr);
    bool keyExists(const QString &path) const;
    void closeKey();
    bool isKeyOpen() const { return m_open; }
    QString currentPath() const { return m_current; }

    bool valueExists(const QString &name) const;
    std::optional<RegValue> readValue(const QString &name) const;
    // A REG_DWORD value; any other type is an error, as the registry object reports it.
    std::optional<qint32> readInteger(const QString &name, QString *error = nullptr) const;
    // A REG_SZ or REG_EXPAND_SZ value; a missing value reads as empty, another type is an error.
    std::optional<QString> readString(const QString &name, QString *error = nullptr) const;

    // The user's fonts folder: $XDG_DATA_HOME/fonts, with the XDG default of ~/.local/share; empty
    // without a home folder.
    static QString userFontsFolder();

protected:
    // Key paths here are whole paths from the root, without the root's name.
    virtual bool hasKey(const QString &path) const = 0;
    virtual bool createKey(const QString &path, QString *error) = 0;
    virtual std::optional<RegValue> value(const QString &path, const QString &name) const = 0;

    // The whole path of a key path given relative to the open key or from the root.
    QString absolutePath(const QString &path) const;
    // Whether path is key or one of its ancestors (the root, an empty path, included).
    static bool isAncestorOrSelf(const QString &path, const QString &key);

private:
    QString m_current; // the open key; empty when none is open
    bool m_open = false;
};
