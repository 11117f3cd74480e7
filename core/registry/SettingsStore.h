// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/RegistryData.h"

#include <QString>

class RegistryChanges;

// Where the user's settings are kept: the HKEY_CURRENT_USER hive.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The store's current content.
    virtual RegistryData read() const = 0;

    // Applies changes to the store's content as it is at this moment, other writers' values
    // included, and saves the result in one go. On failure nothing is changed and error receives
    // the system's message.
    virtual bool write(const RegistryChanges &changes, QString *error = nullptr) = 0;
};
