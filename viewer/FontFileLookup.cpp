#include "viewer/FontFileLookup.h"

#include "core/FontsRegistry.h"
#include "core/UserRegistry.h"

namespace FontFileLookup {

int SystemPlatformId()
{
    return 2;
}

bool FontIsRegistered(FontsRegistry &hklm, const QString &faceName)
{
    const QString key = SystemPlatformId() < 2 ? FontsRegistry::kFontsKey9x : FontsRegistry::kFontsKeyNT;
    if (!hklm.openKey(QStringLiteral("\\") + key, false))
        return false;
    const bool registered = hklm.valueExists(faceName + FontsRegistry::kTrueTypeSuffix) || hklm.valueExists(faceName);
    hklm.closeKey();
    return registered;
}

bool ReadFontsFolder(UserRegistry &hkcu, QString *fontsFolder, QString *error)
{
    hkcu.openKey(QStringLiteral("\\") + UserRegistry::kShellFoldersKey, false);
    const std::optional<QString> folder = hkcu.readString(QStringLiteral("Fonts"), error);
    hkcu.closeKey();
    if (!folder)
        return false;
    *fontsFolder = folder->left(255);
    return true;
}

} // namespace FontFileLookup
