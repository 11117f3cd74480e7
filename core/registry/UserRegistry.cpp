// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/UserRegistry.h"

#include "core/registry/SettingsStore.h"

// Answers reads from a copy of the store taken at construction, and enters each change both in
// that copy and in a list of pending changes. Reads so see a change at once, while save hands over
// the list, not the copy, leaving other writers' values in the store alone. Values go to the open
// key, so openKey must come before a write.
const QString UserRegistry::kShellFoldersKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

UserRegistry::UserRegistry(SettingsStore &store) : m_store(store), m_data(store.read()) {}

QString UserRegistry::storePath(const QString &path)
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + path;
}

bool UserRegistry::hasKey(const QString &path) const
{
    // The ancestors count too, so "Software" exists even when the store is empty.
    return isAncestorOrSelf(path, kShellFoldersKey) || m_data.keyExists(storePath(path));
}

bool UserRegistry::createKey(const QString &path, QString *)
{
    m_data.createKey(storePath(path));
    m_pending.createKey(storePath(path));
    return true;
}

std::optional<RegValue> UserRegistry::value(const QString &path, const QString &name) const
{
    if (const RegistryData::Value *stored = m_data.value(storePath(path), name))
        return stored->value;
    // Reached only when the store holds no such value, so a stored folder wins.
    if (RegistryData::fold(path) == RegistryData::fold(kShellFoldersKey) &&
        RegistryData::fold(name) == QStringLiteral("fonts"))
        return RegValue::fromString(userFontsFolder());
    return std::nullopt;
}

bool UserRegistry::writeValue(const QString &name, const RegValue &value, QString *error)
{
    if (!isKeyOpen()) {
        if (error)
            *error = QStringLiteral("Failed to set data for '%1': no key is open").arg(name);
        return false;
    }
    const QString path = storePath(currentPath());
    m_data.setValue(path, name, value);
    m_pending.setValue(path, name, value);
    return true;
}

bool UserRegistry::writeInteger(const QString &name, qint32 value, QString *error)
{
    // The cast keeps the bits: -1 is stored as 0xFFFFFFFF.
    return writeValue(name, RegValue::fromDword(quint32(value)), error);
}

bool UserRegistry::writeString(const QString &name, const QString &value, QString *error)
{
    return writeValue(name, RegValue::fromString(value), error);
}

void UserRegistry::deleteKey(const QString &path)
{
    const QString whole = storePath(absolutePath(path));
    m_data.deleteTree(whole);
    m_pending.deleteTree(whole);
}

bool UserRegistry::save(QString *error)
{
    if (m_pending.isEmpty())
        return true;
    QString reason;
    if (!m_store.write(m_pending, &reason)) {
        // Empty when only keys were created or deleted; the reason then stands alone.
        const QString value = m_pending.firstValueName();
        if (error)
            *error = value.isEmpty() ? reason : QStringLiteral("Failed to set data for '%1': %2").arg(value, reason);
        return false;
    }
    // Cleared only after a successful write, so a save after a failure sends the same changes
    // again.
    m_pending.clear();
    return true;
}
