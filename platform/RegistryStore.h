#pragma once

#include "core/SettingsStore.h"

// The per-user settings store file. Every write is a read-modify-write under a lock file: the
// file is read afresh, only this write's changes are applied, and the result replaces the file
// atomically. A file that cannot be read whole is copied aside before it is written over.
class RegistryStore : public SettingsStore
{
public:
    explicit RegistryStore(const QString &filePath);

    // $XDG_CONFIG_HOME/typorama/user.reg, with the XDG default of ~/.config.
    static QString defaultPath();

    QString path() const { return m_path; }

    // Whatever could not be read is reported on standard error once.
    RegistryData read() const override;
    bool write(const RegistryChanges &changes, QString *error = nullptr) override;

private:
    RegistryData readUnlocked(bool keepDamagedCopy, QString *error) const;

    QString m_path;
};
