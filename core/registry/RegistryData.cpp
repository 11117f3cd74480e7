// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/RegistryData.h"

// Stores keys and their values in sorted maps indexed by folded names, with the original spelling
// kept beside them for output. Each lookup must fold its argument first. Sorting puts all subkeys
// of a key next to each other, which the prefix searches rely on.
bool RegistryData::keyExists(const QString &path) const
{
    const QString folded = fold(path);
    if (m_keys.contains(folded))
        return true;
    // A key also exists when only a subkey is stored: "A\B" implies "A". The first entry at or
    // after the prefix settles it.
    const QString prefix = folded + u'\\';
    const auto next = m_keys.lowerBound(prefix);
    return next != m_keys.end() && next.key().startsWith(prefix);
}

void RegistryData::createKey(const QString &path)
{
    const QString folded = fold(path);
    // An existing key keeps its values and its spelling.
    if (!m_keys.contains(folded))
        m_keys.insert(folded, Key{path, {}});
}

void RegistryData::deleteTree(const QString &path)
{
    const QString folded = fold(path);
    const QString prefix = folded + u'\\';
    // Removed separately, since a sibling such as "A!" can sort between "A" and "A\".
    m_keys.remove(folded);
    for (auto it = m_keys.lowerBound(prefix); it != m_keys.end() && it.key().startsWith(prefix);)
        it = m_keys.erase(it);
}

const RegistryData::Value *RegistryData::value(const QString &path, const QString &name) const
{
    const auto key = m_keys.constFind(fold(path));
    if (key == m_keys.constEnd())
        return nullptr;
    const auto v = key->values.constFind(fold(name));
    // Points into the map, so it must not be kept across changes to the data.
    return v == key->values.constEnd() ? nullptr : &*v;
}

void RegistryData::setValue(const QString &path, const QString &name, const RegValue &value)
{
    createKey(path);
    Key &key = m_keys[fold(path)];
    const QString folded = fold(name);
    const auto existing = key.values.constFind(folded);
    // An overwritten value keeps the spelling of its name from when it was first set.
    const QString storedName = existing == key.values.constEnd() ? name : existing->name;
    key.values.insert(folded, Value{storedName, value});
}

bool RegistryData::deleteValue(const QString &path, const QString &name)
{
    const auto key = m_keys.find(fold(path));
    // The key stays even when its last value goes.
    return key != m_keys.end() && key->values.remove(fold(name)) > 0;
}

// The pointers lead into the map and come in order of folded path, which gives serialize its
// stable order.
QList<const RegistryData::Key *> RegistryData::keys() const
{
    QList<const Key *> result;
    for (const Key &key : m_keys)
        result.append(&key);
    return result;
}

int RegistryData::valueCount() const
{
    int count = 0;
    for (const Key &key : m_keys)
        count += int(key.values.size());
    return count;
}
