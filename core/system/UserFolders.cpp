// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/UserFolders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace UserFolders {

namespace {

// The fallback is appended to the home folder as it stands, so it must begin with a slash. A
// relative value counts as unset.
QString fromXdg(const char *variable, const QString &fallbackUnderHome)
{
    const QString set = absoluteFromEnvironment(variable);
    if (!set.isEmpty())
        return set;
    const QString folder = home();
    // Without a home folder the bare fallback would name a folder at the root, such as /.config.
    return folder.isEmpty() ? QString() : folder + fallbackUnderHome;
}

} // namespace

QString absoluteFromEnvironment(const char *variable)
{
    const QString set = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(set) ? set : QString();
}

QString home()
{
    const QString set = qEnvironmentVariable("HOME");
    if (!set.isEmpty())
        return set;
    // The entry lies in storage that a later getpwuid() may overwrite; decodeName() makes a copy
    // at once.
    const passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir && *entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

QString config()
{
    return fromXdg("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString data()
{
    return fromXdg("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString cache()
{
    return fromXdg("XDG_CACHE_HOME", QStringLiteral("/.cache"));
}

// No fallback under home here, so callers must handle an empty result.
QString runtime()
{
    return absoluteFromEnvironment("XDG_RUNTIME_DIR");
}

} // namespace UserFolders
