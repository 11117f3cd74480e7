// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The user's folders after the XDG base directory rules.
namespace UserFolders {

// $HOME, else the home folder of the user database's entry for this user; empty when neither
// names one.
QString home();
// $XDG_CONFIG_HOME, else ~/.config; empty without a home folder.
QString config();
// $XDG_DATA_HOME, else ~/.local/share; empty without a home folder.
QString data();
// $XDG_CACHE_HOME, else ~/.cache; empty without a home folder.
QString cache();

} // namespace UserFolders
