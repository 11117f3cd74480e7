// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/SettingsStore.h"

// The per-user settings store file. Every write is a read-modify-write under a lock file: the
// file is read afresh, only this write's changes are applied, and the result replaces the file
// atomically. Nothing the file held is lost by a write: a file that can be read only in part is
// copied aside before it is written over, and one that cannot be read at all (unreadable, too
// large) is not written over. A link to a settings file is kept and its target replaced; a link
// to anything else is moved aside, its target left alone.
class RegistryStore : public SettingsStore
{
public:
    // The largest file that is read; a larger one is left as it is. A hundred times what the
    // program writes, and small enough to be read and written at once at every start and end.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;
    // How long a write waits for another program's write to end, so that the end of a session
    // never waits long on the store.
    static constexpr int kLockWaitMs = 2000;
    // A lock older than this whose holder does not answer is taken over.
    static constexpr int kStaleLockMs = 10000;

    explicit RegistryStore(const QString &filePath, qint64 maxFileSize = kMaxFileSize);

    // $XDG_CONFIG_HOME/typorama/user.reg, with the XDG default of ~/.config; empty when the user
    // has no home folder, and then nothing is kept.
    static QString defaultPath();

    QString path() const { return m_path; }

    // Whatever could not be read is reported on standard error once.
    RegistryData read() const override;
    // The error names what failed, the path and the system's reason.
    bool write(const RegistryChanges &changes, QString *error = nullptr) override;

private:
    struct Content {
        QByteArray bytes; // as they were read
        RegistryData data;
        bool damaged = false; // read in part: some lines could not be understood
        QString unreadable;   // why the file could not be read at all; empty when it could
    };
    Content readFile() const;
    bool keepDamagedCopy(const QByteArray &bytes, QString *error) const;
    bool moveForeignLinkAside(QString *error) const;
    void removeLeftovers(const QString &written) const;

    QString m_path;
    qint64 m_maxFileSize;
};
