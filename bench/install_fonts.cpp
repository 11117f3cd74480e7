// SPDX-License-Identifier: GPL-3.0-or-later

// Installs font files into the user's fonts folder as fontview's Install button and a drop on
// Typorama's window do, one line a file: where its copy went, or why it stayed.

#include "core/fonts/FontInstaller.h"
#include "core/registry/Registry.h"
#include "platform/FreeTypeFontFiles.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const FreeTypeFontFiles fontFiles;
    const FontInstaller installer(fontFiles, Registry::userFontsFolder());
    int installed = 0;
    for (int i = 1; i < argc; ++i) {
        QString error;
        const std::optional<QString> copy = installer.install(QString::fromLocal8Bit(argv[i]), &error);
        installed += copy.has_value();
        std::printf("%s\n", qPrintable(copy ? QStringLiteral("installed as ") + *copy : error));
    }
    return installed > 0 ? 0 : 1;
}
