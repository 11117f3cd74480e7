/*
 * Serves key and value requests from two sources, chosen by the root. For the current user,
 * opening a key takes a snapshot of the store, and values are read from that snapshot until the
 * next open. Changes go to the store first and are repeated in the snapshot only when that
 * succeeded, so a failed write is never read back. For the local machine there is no stored data:
 * font values are looked up on demand and changes are refused.
 */
#include "platform/Registry.h"

#include "platform/FaceSource.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFileInfo>

const QString Registry::kFontsKeyNT = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
const QString Registry::kFontsKey9x = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Fonts");
const QString Registry::kShellFoldersKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString Registry::kTrueTypeSuffix = QStringLiteral(" (TrueType)");

namespace {

QString denied()
{
    return QStringLiteral("Access is denied.");
}

// The added backslash makes the match end at a whole key name: "Software\Microsoft" is an ancestor
// of the fonts keys, "Software\Micro" is not. An empty path is the root, above every key.
bool isAncestorOrSelf(const QString &path, const QString &key)
{
    const QString p = RegistryData::fold(path);
    const QString k = RegistryData::fold(key);
    return p.isEmpty() || p == k || k.startsWith(p + u'\\');
}

} // namespace

Registry::Registry(RootKey root, RegistryStore &store, const FaceSource &faces)
    : m_root(root), m_store(store), m_faces(faces)
{
}

QString Registry::userFontsFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/fonts");
}

QString Registry::rootName() const
{
    return m_root == RootKey::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER") : QStringLiteral("HKEY_LOCAL_MACHINE");
}

// With "Software\A" open, "B\" gives "Software\A\B", "\B" gives "B", and an empty path gives the
// open key itself. With no key open, paths count from the root.
QString Registry::absolutePath(const QString &path) const
{
    QString relative = path;
    if (path.startsWith(u'\\'))
        relative = path.mid(1);
    else if (m_open && !m_current.isEmpty())
        relative = path.isEmpty() ? m_current : m_current + u'\\' + path;
    while (relative.endsWith(u'\\'))
        relative.chop(1);
    return relative;
}

bool Registry::isFontsKey(const QString &path) const
{
    const QString folded = RegistryData::fold(path);
    return m_root == RootKey::LocalMachine &&
           (folded == RegistryData::fold(kFontsKeyNT) || folded == RegistryData::fold(kFontsKey9x));
}

bool Registry::keyExists(const QString &path) const
{
    const QString relative = absolutePath(path);
    if (m_root == RootKey::LocalMachine)
        return isAncestorOrSelf(relative, kFontsKeyNT) || isAncestorOrSelf(relative, kFontsKey9x);
    // The shell folders key and its ancestors exist even when the store is empty, since readValue
    // can answer from there. The store is read afresh here, not taken from the snapshot.
    return relative.isEmpty() || isAncestorOrSelf(relative, kShellFoldersKey) ||
           m_store.read().keyExists(rootName() + u'\\' + relative);
}

bool Registry::openKey(const QString &path, bool canCreate, QString *error)
{
    const QString relative = absolutePath(path);
    if (m_root == RootKey::CurrentUser)
        m_data = m_store.read();
    // The path is already resolved; the leading backslash keeps keyExists from putting the open
    // key in front again, which would turn "A\B" into "A\A\B". When this fails, the key opened
    // earlier stays open, and a key that is merely missing sets no error.
    if (!keyExists(QStringLiteral("\\") + relative)) {
        if (!canCreate)
            return false;
        if (m_root == RootKey::LocalMachine) {
            if (error)
                *error = denied();
            return false;
        }
        const QString full = rootName() + u'\\' + relative;
        if (!m_store.write([&](RegistryData &d) { d.createKey(full); }, error))
            return false;
        m_data.createKey(full);
    }
    m_current = relative;
    m_open = true;
    return true;
}

void Registry::closeKey()
{
    m_current.clear();
    m_open = false;
}

// "Arial (TrueType)" looks up the full name "Arial" among TrueType faces; without the suffix the
// name is used whole. The first file found wins, given as a bare file name when it lies directly
// in the user's fonts folder and as an absolute path otherwise.
std::optional<RegValue> Registry::fontsRegistryValue(const QString &name) const
{
    const bool trueType = name.endsWith(kTrueTypeSuffix, Qt::CaseInsensitive);
    const QString fullName = trueType ? name.chopped(kTrueTypeSuffix.size()) : name;
    const QStringList files = m_faces.filesForFullName(fullName, trueType);
    if (files.isEmpty())
        return std::nullopt;
    const QFileInfo file(files.first());
    const bool inFontsFolder = file.absolutePath() == QDir(userFontsFolder()).absolutePath();
    return RegValue::fromString(inFontsFolder ? file.fileName() : file.absoluteFilePath());
}

std::optional<RegValue> Registry::readValue(const QString &name) const
{
    if (!m_open)
        return std::nullopt;
    if (m_root == RootKey::LocalMachine)
        return isFontsKey(m_current) ? fontsRegistryValue(name) : std::nullopt;
    // A stored value comes before the built-in one, so a "Fonts" entry the user has set overrides
    // the default folder.
    if (const RegistryData::Value *v = m_data.value(rootName() + u'\\' + m_current, name))
        return v->value;
    if (RegistryData::fold(m_current) == RegistryData::fold(kShellFoldersKey) &&
        RegistryData::fold(name) == QStringLiteral("fonts"))
        return RegValue::fromString(userFontsFolder());
    return std::nullopt;
}

bool Registry::valueExists(const QString &name) const
{
    return readValue(name).has_value();
}

std::optional<qint32> Registry::readInteger(const QString &name, QString *error) const
{
    const std::optional<RegValue> value = readValue(name);
    const std::optional<quint32> number = value ? value->toDword() : std::nullopt;
    // A missing value or a closed key ends here too, with the same message as a wrong type.
    if (!number) {
        if (error)
            *error = QStringLiteral("Invalid data type for '%1'").arg(name);
        return std::nullopt;
    }
    // The bits are kept, so the -1 that writeInteger stores as 0xFFFFFFFF reads back as -1.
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

bool Registry::writeValue(const QString &name, const RegValue &value, QString *error)
{
    if (m_root == RootKey::LocalMachine || !m_open) {
        if (error)
            *error = QStringLiteral("Failed to set data for '%1': %2").arg(name, denied());
        return false;
    }
    const QString key = rootName() + u'\\' + m_current;
    QString reason;
    if (!m_store.write([&](RegistryData &d) { d.setValue(key, name, value); }, &reason)) {
        // Both texts go into one arg call, so a "%2" inside the value's name is not taken for a
        // placeholder.
        if (error)
            *error = QStringLiteral("Failed to set data for '%1': %2").arg(name, reason);
        return false;
    }
    m_data.setValue(key, name, value);
    return true;
}

bool Registry::writeInteger(const QString &name, qint32 value, QString *error)
{
    return writeValue(name, RegValue::fromDword(quint32(value)), error);
}

bool Registry::writeString(const QString &name, const QString &value, QString *error)
{
    return writeValue(name, RegValue::fromString(value), error);
}

// The path resolves as in openKey, so an empty one means the open key. The open key remains
// current even when it was in the deleted tree.
bool Registry::deleteKey(const QString &path, QString *error)
{
    if (m_root == RootKey::LocalMachine) {
        if (error)
            *error = denied();
        return false;
    }
    const QString key = rootName() + u'\\' + absolutePath(path);
    if (!m_store.write([&](RegistryData &d) { d.deleteTree(key); }, error))
        return false;
    m_data.deleteTree(key);
    return true;
}
