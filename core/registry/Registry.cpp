// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/Registry.h"

#include "core/registry/RegistryData.h"
#include "core/system/UserFolders.h"

// Keeps track of the open key and turns relative paths and typed reads into calls to the three
// virtual functions of a hive. openKey must succeed before values can be read; until then
// readValue finds nothing, whatever the name.
QString Registry::userFontsFolder()
{
    const QString data = UserFolders::data();
    return data.isEmpty() ? QString() : data + QStringLiteral("/fonts");
}

bool Registry::isAncestorOrSelf(const QString &path, const QString &key)
{
    const QString p = RegistryData::fold(path);
    const QString k = RegistryData::fold(key);
    // The added backslash makes the match end at a path component, so "Soft" is no ancestor of
    // "Software\X".
    return p.isEmpty() || p == k || k.startsWith(p + u'\\');
}

// With "A\B" open, "C" gives "A\B\C", "\C" gives "C" and an empty path gives "A\B". Trailing
// backslashes are removed, so "\" gives the root.
QString Registry::absolutePath(const QString &path) const
{
    QString whole = path;
    if (path.startsWith(u'\\'))
        whole = path.mid(1);
    else if (m_open && !m_current.isEmpty())
        whole = path.isEmpty() ? m_current : m_current + u'\\' + path;
    while (whole.endsWith(u'\\'))
        whole.chop(1);
    return whole;
}

bool Registry::keyExists(const QString &path) const
{
    return hasKey(absolutePath(path));
}

bool Registry::openKey(const QString &path, bool canCreate, QString *error)
{
    const QString whole = absolutePath(path);
    // On failure the key opened before stays open. Only createKey fills in error, so a missing key
    // that may not be created fails without a message.
    if (!hasKey(whole) && !(canCreate && createKey(whole, error)))
        return false;
    m_current = whole;
    m_open = true;
    return true;
}

void Registry::closeKey()
{
    m_current.clear();
    m_open = false;
}

std::optional<RegValue> Registry::readValue(const QString &name) const
{
    return m_open ? value(m_current, name) : std::nullopt;
}

bool Registry::valueExists(const QString &name) const
{
    return readValue(name).has_value();
}

std::optional<qint32> Registry::readInteger(const QString &name, QString *error) const
{
    const std::optional<RegValue> value = readValue(name);
    // A missing value ends in the same error as a wrong type, unlike in readString.
    const std::optional<quint32> number = value ? value->toDword() : std::nullopt;
    if (!number) {
        if (error)
            *error = QStringLiteral("Invalid data type for '%1'").arg(name);
        return std::nullopt;
    }
    // The bits are reinterpreted as signed: 0xFFFFFFFF reads as -1.
    return qint32(*number);
}

std::optional<QString> Registry::readString(const QString &name, QString *error) const
{
    const std::optional<RegValue> value = readValue(name);
    if (!value)
        return QString();
    if (!value->isString()) {
        if (error)
            *error = QStringLiteral("Invalid data type for '%1'").arg(name);
        return std::nullopt;
    }
    return value->toText();
}
