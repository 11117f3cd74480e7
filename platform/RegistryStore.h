#pragma once

#include "platform/RegistryData.h"

#include <QString>

#include <functional>

// The per-user settings store file. Every write is a read-modify-write under a lock file: the
// file is read afresh, only this write's changes are applied, and the result replaces the file
// atomically. A file that cannot be read whole is copied aside before it is written over.
class RegistryStore
{
public:
    using Change = std::function<void(RegistryData &)>;

    explicit RegistryStore(const QString &filePath);

    // $XDG_CONFIG_HOME/typorama/user.reg, with the XDG default of ~/.config.
    static QString defaultPath();

    QString path() const { return m_path; }

    // The store's current content; whatever could not be read is reported on standard error once.
    RegistryData read() const;

    // Applies change to the current content and saves it. On failure nothing is changed and
    // error receives the system's message.
    bool write(const Change &change, QString *error = nullptr);

private:
    RegistryData readUnlocked(bool keepDamagedCopy, QString *error) const;

    QString m_path;
};
