// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/Registry.h"
#include "core/registry/RegistryChanges.h"
#include "core/registry/RegistryData.h"

class SettingsStore;

// HKEY_CURRENT_USER: the user's settings store, plus the Explorer's Shell Folders "Fonts" value,
// which reads as the user's fonts folder unless the store holds one.
//
// The store is read when the object is made. Writes show at once in what this object reads, and
// reach the store only with save(), all of them in one write, so that a set of values lands
// together or not at all.
class UserRegistry : public Registry
{
public:
    static const QString kShellFoldersKey;

    explicit UserRegistry(SettingsStore &store);

    bool writeValue(const QString &name, const RegValue &value, QString *error = nullptr);
    bool writeInteger(const QString &name, qint32 value, QString *error = nullptr);
    bool writeString(const QString &name, const QString &value, QString *error = nullptr);
    // Deletes the key with everything under it.
    void deleteKey(const QString &path);

    // Saves the changes made since the last save. On failure the store keeps what it had and
    // error names the first value that was not written, with the system's message.
    bool save(QString *error = nullptr);

protected:
    bool hasKey(const QString &path) const override;
    bool createKey(const QString &path, QString *error) override;
    std::optional<RegValue> value(const QString &path, const QString &name) const override;

private:
    static QString storePath(const QString &path);

    SettingsStore &m_store;
    RegistryData m_data;       // the store as read, with the changes since
    RegistryChanges m_pending; // the changes not saved yet
};
