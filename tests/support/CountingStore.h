// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/SettingsStore.h"

// A settings store that passes everything on to another and counts the reads and writes that reach
// it.
class CountingStore : public SettingsStore
{
public:
    explicit CountingStore(SettingsStore &store) : m_store(store) {}

    RegistryData read() const override
    {
        ++reads;
        return m_store.read();
    }
    bool write(const RegistryChanges &changes, QString *error = nullptr) override
    {
        ++writes;
        return m_store.write(changes, error);
    }

    mutable int reads = 0;
    int writes = 0;

private:
    SettingsStore &m_store;
};
