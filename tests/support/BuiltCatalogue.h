// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/FontLibrary.h"

#include <QSignalSpy>

// Builds the library's catalogue on its rebuild's thread, as the program does, and lets the event
// loop run until it is swapped in; false when it never came.
inline bool buildCatalogue(FontLibrary &library)
{
    QSignalSpy swapped(&library, &FontLibrary::catalogueChanged);
    library.build();
    return swapped.wait(60000);
}
