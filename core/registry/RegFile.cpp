// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/RegFile.h"

#include <QStringDecoder>

namespace {

// Converts registry data to its text form and back. On reading, physical lines are decoded and
// joined into logical lines, which Parser turns into keys and values while noting what it cannot
// read and carrying on. On writing, each value takes the most readable form that keeps its exact
// bytes, with hex as the fallback. The quoting and hex helpers come in pairs, so a change to one
// side needs the same change to the other.
const QByteArray kHeader = "Windows Registry Editor Version 5.00";
constexpr qsizetype kHexLineWidth = 76;

// Puts a backslash before each backslash and quote, so a\b is written as "a\\b"; unquote undoes
// this.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

// Reads a quoted string at the start of text; returns its length in text, or -1.
qsizetype unquote(QStringView text, QString *out)
{
    // The returned length counts both quotes, so callers can look at what follows the string or
    // check that nothing does.
    if (!text.startsWith(u'"'))
        return -1;
    out->clear();
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            return i + 1;
        if (c == u'\\') {
            if (++i == text.size())
                return -1;
        }
        out->append(text[i]);
    }
    return -1;
}

// Wraps between bytes, each counted as three columns with its comma. After "hex:" the first line
// takes 24 bytes (4 + 24 * 3 = 76), and the next byte starts a new line unless it is the last. The
// value's name is not part of the count.
QString hexForm(const QString &prefix, const QByteArray &bytes)
{
    QString out = prefix;
    qsizetype lineLength = prefix.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Without the uchar cast a byte of 0x80 or more could be sign-extended and print as eight
        // digits.
        const QString byte = QString::asprintf("%02x", uchar(bytes[i]));
        const bool last = i + 1 == bytes.size();
        if (lineLength + 3 > kHexLineWidth && !last) {
            out += QStringLiteral("\\\n  ");
            lineLength = 2;
        }
        out += byte;
        if (!last)
            out += u',';
        lineLength += 3;
    }
    return out;
}

bool needsHexForm(const RegValue &value)
{
    const std::optional<QString> text = value.toText();
    // The round trip fails for a missing terminating zero, for bytes after the first zero and for
    // an odd length; text form would lose these.
    if (!text || RegValue::fromString(*text, value.type).data != value.data)
        return true; // bytes that are no plain string keep their exact form
    for (QChar c : *text) {
        // A line feed inside quotes would split the value over two lines, which parse could not
        // read back.
        if (c.unicode() < 0x20 && c != u'\t')
            return true;
    }
    return false;
}

QString valueText(const RegValue &value)
{
    // Only REG_SZ may be quoted, because parseValue reads quoted text as that type. A
    // REG_EXPAND_SZ value is written as hex(2).
    if (value.type == REG_SZ && !needsHexForm(value))
        return quoted(*value.toText());
    // A REG_DWORD that is not four bytes long yields nothing here and is written as hex(4).
    if (const std::optional<quint32> dword = value.toDword())
        return QString::asprintf("dword:%08x", *dword);
    if (value.type == REG_BINARY)
        return hexForm(QStringLiteral("hex:"), value.data);
    return hexForm(QStringLiteral("hex(%1):").arg(value.type, 0, 16), value.data);
}

std::optional<QByteArray> parseHexBytes(QStringView text)
{
    QByteArray bytes;
    // No bytes at all is a valid, empty value, but an empty part between commas is an error.
    if (text.trimmed().isEmpty())
        return bytes;
    for (QStringView part : text.split(u',')) {
        bool ok = false;
        const uint byte = part.trimmed().toUInt(&ok, 16);
        // The length limit also refuses forms such as 0x1, which toUInt accepts in base 16.
        if (!ok || byte > 0xFF || part.trimmed().size() > 2)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

std::optional<RegValue> parseValue(QStringView text)
{
    if (text.startsWith(u'"')) {
        QString s;
        // Refuses text after the closing quote as well as an unterminated string, whose -1 never
        // equals the size.
        if (unquote(text, &s) != text.size())
            return std::nullopt;
        return RegValue::fromString(s);
    }
    if (text.startsWith(u"dword:")) {
        const QStringView digits = text.mid(6);
        bool ok = false;
        const uint v = digits.toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(u'+'))
            return std::nullopt;
        return RegValue::fromDword(v);
    }
    quint32 type = REG_BINARY;
    QStringView rest;
    if (text.startsWith(u"hex:")) {
        rest = text.mid(4);
    } else if (text.startsWith(u"hex(")) {
        const qsizetype close = text.indexOf(u"):");
        bool ok = false;
        // For "hex(2):" close is 5, giving type 2. An empty or unclosed type leaves ok false and
        // is refused.
        type = close > 4 ? text.mid(4, close - 4).toUInt(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        rest = text.mid(close + 2);
    } else {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = parseHexBytes(rest);
    if (!bytes)
        return std::nullopt;
    return RegValue{type, *bytes};
}

// State carried from one logical line to the next: values go to the key last opened, and problems
// are stamped with lineNumber, which parse sets.
struct Parser {
    RegFile::ParseResult result;
    QString currentKey;
    bool sawHeader = false;
    int lineNumber = 0;

    void problem(const QString &what)
    {
        result.problems.append(QStringLiteral("line %1: %2").arg(lineNumber).arg(what));
    }

    void valueLine(QStringView line)
    {
        QString name;
        qsizetype used = 0;
        // The @ sign stands for the value with the empty name, as serialize writes it.
        if (line.startsWith(u'@')) {
            used = 1;
        } else {
            used = unquote(line, &name);
        }
        // The sign must be checked before used serves as a position.
        if (used < 0 || line.mid(used, 1) != u"=") {
            problem(QStringLiteral("not a key, a value or a comment"));
            return;
        }
        const std::optional<RegValue> value = parseValue(line.mid(used + 1));
        if (!value) {
            problem(QStringLiteral("value \"%1\" cannot be read").arg(name));
            return;
        }
        if (currentKey.isEmpty()) {
            problem(QStringLiteral("value \"%1\" outside any key").arg(name));
            return;
        }
        result.data.setValue(currentKey, name, *value);
    }

    void line(QStringView line)
    {
        if (line.trimmed().isEmpty() || line.startsWith(u';'))
            return;
        if (!sawHeader) {
            sawHeader = true;
            if (line == QLatin1String(kHeader))
                return;
            // Falls through, so a first line that is a key or a value is still read.
            problem(QStringLiteral("the header line is missing"));
        }
        // A key line starting with [- is not accepted as a key; valueLine then reports it as a
        // problem.
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() > 2 && line[1] != u'-') {
            currentKey = line.mid(1, line.size() - 2).toString();
            result.data.createKey(currentKey);
            return;
        }
        valueLine(line);
    }
};

} // namespace

namespace RegFile {

ParseResult parse(const QByteArray &bytes)
{
    Parser parser;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QList<QByteArray> rawLines = text.split('\n');
    QString logical;
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        parser.lineNumber = int(i + 1);
        QByteArray raw = rawLines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Each line gets its own decoder, so bad bytes in one line do not affect the decoding of
        // the next.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(raw);
        if (decoder.hasError()) {
            parser.problem(QStringLiteral("not UTF-8"));
            logical.clear();
            continue;
        }
        // Hex data goes on over lines that end in a backslash.
        logical += logical.isEmpty() ? decoded : decoded.trimmed();
        // The =hex check keeps other lines ending in a backslash from swallowing the next one. A
        // problem in a wrapped value is reported with the number of its last line.
        if (logical.endsWith(u'\\') && logical.contains(QLatin1String("=hex"))) {
            logical.chop(1);
            continue;
        }
        parser.line(logical);
        logical.clear();
    }
    if (!logical.isEmpty())
        parser.line(logical);
    return parser.result;
}

// Keys without values are written too, so they survive a round trip.
QByteArray serialize(const RegistryData &data)
{
    QString out = QString::fromLatin1(kHeader) + QStringLiteral("\n\n");
    for (const RegistryData::Key *key : data.keys()) {
        out += u'[' + key->path + QStringLiteral("]\n");
        for (const RegistryData::Value &v : key->values) {
            out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
            out += u'=' + valueText(v.value) + u'\n';
        }
        out += u'\n';
    }
    return out.toUtf8();
}

} // namespace RegFile
