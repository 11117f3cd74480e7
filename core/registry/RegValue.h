// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Registry value types, numbered as the registry numbers them.
enum RegType : quint32 {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

// A typed registry value holding the bytes the registry would hold: strings as UTF-16LE with a
// terminating zero, a DWORD as four little-endian bytes.
struct RegValue {
    quint32 type = REG_NONE;
    QByteArray data;

    static RegValue fromDword(quint32 value);
    static RegValue fromString(const QString &text, quint32 type = REG_SZ);

    bool isString() const { return type == REG_SZ || type == REG_EXPAND_SZ; }
    // The number of a REG_DWORD value, nothing for any other type.
    std::optional<quint32> toDword() const;
    // The text of a string value (without the terminating zero), nothing for other types.
    std::optional<QString> toText() const;

    bool operator==(const RegValue &) const = default;
};
