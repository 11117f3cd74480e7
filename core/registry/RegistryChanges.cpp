// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/RegistryChanges.h"

// Records edits as a list and replays them on a RegistryData later. Nothing is checked or merged
// while recording, so repeated edits of one value all stay in the list and the last one wins on
// replay.
void RegistryChanges::createKey(const QString &path)
{
    m_changes.append({Kind::CreateKey, path, {}, {}});
}

void RegistryChanges::setValue(const QString &path, const QString &name, const RegValue &value)
{
    m_changes.append({Kind::SetValue, path, name, value});
}

void RegistryChanges::deleteTree(const QString &path)
{
    m_changes.append({Kind::DeleteTree, path, {}, {}});
}

QString RegistryChanges::firstValueName() const
{
    for (const Change &change : m_changes) {
        // The name may itself be empty, so an empty result does not prove that no value is set.
        if (change.kind == Kind::SetValue)
            return change.name;
    }
    return {};
}

// Leaves the list as it is; until clear is called, another call replays the same changes.
void RegistryChanges::applyTo(RegistryData &data) const
{
    for (const Change &change : m_changes) {
        switch (change.kind) {
        case Kind::CreateKey:
            data.createKey(change.path);
            break;
        case Kind::SetValue:
            data.setValue(change.path, change.name, change.value);
            break;
        case Kind::DeleteTree:
            data.deleteTree(change.path);
            break;
        }
    }
}
