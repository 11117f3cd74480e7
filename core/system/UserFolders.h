// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The user's folders after the XDG base directory rules, which say that a relative path in one of
// their variables is to be ignored: it would name a folder below whichever the program started in.
namespace UserFolders {

// The value of the environment variable when it is an absolute path, else empty.
QString absoluteFromEnvironment(const char *variable);

// $HOME, else the home folder of the user database's entry for this user; empty when neither
// names one.
QString home();
// $XDG_CONFIG_HOME, else ~/.config; empty without a home folder.
QString config();
// $XDG_DATA_HOME, else ~/.local/share; empty without a home folder.
QString data();
// $XDG_CACHE_HOME, else ~/.cache; empty without a home folder.
QString cache();
// $XDG_RUNTIME_DIR; empty when it is not set, which the rules leave to the program.
QString runtime();

} // namespace UserFolders
