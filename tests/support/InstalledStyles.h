// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/Registry.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

// The fixture family "Tpr Styles" (Bold, Italic and Regular files, whose full names sort in that
// order) copied into the user's fonts folder for as long as the object lives. A face source made
// before sees the copies after its bringUpToDate().
class InstalledStyles
{
public:
    InstalledStyles()
    {
        const QDir styles(QFileInfo(TestEnvironment::fixtureSpareFont()).dir().filePath(QStringLiteral("styles")));
        const QDir folder(Registry::userFontsFolder());
        m_installed = folder.mkpath(QStringLiteral("."));
        QThread::msleep(20); // past the file system clock's tick, so that the folder's time changes
        for (const QString &name : styles.entryList(QDir::Files)) {
            m_copies.append(folder.filePath(name));
            m_installed = QFile::copy(styles.filePath(name), m_copies.last()) && m_installed;
        }
        m_installed = m_installed && !m_copies.isEmpty();
    }
    ~InstalledStyles()
    {
        for (const QString &copy : std::as_const(m_copies))
            QFile::remove(copy);
    }
    InstalledStyles(const InstalledStyles &) = delete;
    InstalledStyles &operator=(const InstalledStyles &) = delete;

    // Whether every file was copied.
    bool installed() const { return m_installed; }

private:
    QStringList m_copies;
    bool m_installed = false;
};
