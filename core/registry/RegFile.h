// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/RegistryData.h"

#include <QByteArray>
#include <QStringList>

// The text form of the settings store: the registry editor's export syntax, as UTF-8 with LF line
// ends, keys and values in a stable order.
namespace RegFile {

struct ParseResult {
    RegistryData data;    // every key and value that could be read
    QStringList problems; // one line per part that could not be read; empty for a sound file
    bool damaged() const { return !problems.isEmpty(); }
};

ParseResult parse(const QByteArray &bytes);
QByteArray serialize(const RegistryData &data);

} // namespace RegFile
