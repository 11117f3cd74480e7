// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/RegValue.h"

#include <QtEndian>

// Converts numbers and strings to the bytes a registry value holds and back, spelling out the byte
// order so that the result is the same on any machine. The readers check the type first and return
// nothing on a mismatch.
RegValue RegValue::fromDword(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return {REG_DWORD, bytes};
}

RegValue RegValue::fromString(const QString &text, quint32 type)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    // The added zero is part of the data: "A" becomes 41 00 00 00.
    for (QChar c : text + QChar(0)) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return {type, bytes};
}

std::optional<quint32> RegValue::toDword() const
{
    if (type != REG_DWORD || data.size() != 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(data.constData());
}

std::optional<QString> RegValue::toText() const
{
    if (!isString())
        return std::nullopt;
    QString text;
    // An odd byte at the end is ignored, and a missing terminating zero is accepted.
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t c = char16_t(uchar(data[i]) | (uchar(data[i + 1]) << 8));
        if (c == 0)
            break; // the registry hands strings out up to their terminating zero
        text.append(QChar(c));
    }
    return text;
}
