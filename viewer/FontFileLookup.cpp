#include "viewer/FontFileLookup.h"

#include "platform/Registry.h"

namespace FontFileLookup {

int SystemPlatformId()
{
    return 2;
}

bool FontIsRegistered(Registry &hklm, const QString &faceName)
{
    const QString key = SystemPlatformId() < 2 ? Registry::kFontsKey9x : Registry::kFontsKeyNT;
    if (!hklm.openKey(QStringLiteral("\\") + key, false))
        return false;
    const bool registered = hklm.valueExists(faceName + Registry::kTrueTypeSuffix) || hklm.valueExists(faceName);
    hklm.closeKey();
    return registered;
}

bool ReadFontsFolder(Registry &hkcu, QString *fontsFolder, QString *error)
{
    hkcu.openKey(QStringLiteral("\\") + Registry::kShellFoldersKey, false);
    const std::optional<QString> folder = hkcu.readString(QStringLiteral("Fonts"), error);
    hkcu.closeKey();
    if (!folder)
        return false;
    *fontsFolder = folder->left(255);
    return true;
}

} // namespace FontFileLookup
