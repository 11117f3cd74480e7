#pragma once

#include "platform/RegValue.h"
#include "platform/RegistryData.h"

#include <QString>

#include <optional>

class FaceSource;
class RegistryStore;

enum class RootKey { CurrentUser, LocalMachine };

// The registry as the program uses it: root keys, backslash key paths and typed values.
// HKEY_CURRENT_USER is the settings store file; HKEY_LOCAL_MACHINE holds only the read-only fonts
// registry, made from the installed fonts at each read. A key path that starts with a backslash
// is taken from the root, any other from the open key.
class Registry
{
public:
    Registry(RootKey root, RegistryStore &store, const FaceSource &faces);

    bool openKey(const QString &path, bool canCreate, QString *error = nullptr);
    bool keyExists(const QString &path) const;
    void closeKey();
    QString currentPath() const { return m_current; }

    bool valueExists(const QString &name) const;
    std::optional<RegValue> readValue(const QString &name) const;
    // A REG_DWORD value; any other type is an error, as the registry object reports it.
    std::optional<qint32> readInteger(const QString &name, QString *error = nullptr) const;
    // A REG_SZ or REG_EXPAND_SZ value; a missing value reads as empty, another type is an error.
    std::optional<QString> readString(const QString &name, QString *error = nullptr) const;

    bool writeValue(const QString &name, const RegValue &value, QString *error = nullptr);
    bool writeInteger(const QString &name, qint32 value, QString *error = nullptr);
    bool writeString(const QString &name, const QString &value, QString *error = nullptr);
    // Deletes the key with everything under it.
    bool deleteKey(const QString &path, QString *error = nullptr);

    static const QString kFontsKeyNT;
    static const QString kFontsKey9x;
    static const QString kShellFoldersKey;
    static const QString kTrueTypeSuffix;

    // The user's fonts folder: $XDG_DATA_HOME/fonts, with the XDG default of ~/.local/share.
    static QString userFontsFolder();

private:
    QString absolutePath(const QString &path) const;
    QString rootName() const;
    std::optional<RegValue> fontsRegistryValue(const QString &name) const;
    bool isFontsKey(const QString &path) const;

    RootKey m_root;
    RegistryStore &m_store;
    const FaceSource &m_faces;
    RegistryData m_data; // the store as last read or written
    QString m_current;   // open key, relative to the root; empty when none is open
    bool m_open = false;
};
