// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/RegFile.h"

#include <gtest/gtest.h>

namespace {

// Takes registry data to the text of a .reg export and back. serialize is checked against exact
// bytes, and parse against its output and against hand-written text with other line ends, letter
// case and damage. A parse gives back both the data it could read and a list of problems, so a
// damaged line costs that line and not the rest of the store.
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama");

// Gathers values that need different handling: a negative number, quotes and backslashes, control
// characters, an expandable string, binary data, a default value, a subkey and a key with no
// values.
RegistryData sample()
{
    RegistryData data;
    data.setValue(kKey, QStringLiteral("x"), RegValue::fromDword(30));
    data.setValue(kKey, QStringLiteral("y"), RegValue::fromDword(quint32(-5)));
    data.setValue(kKey, QStringLiteral("cmbSelectorSize_Text"), RegValue::fromString(QStringLiteral("C:\\a \"b\" ä€")));
    data.setValue(kKey, QStringLiteral("tabbed"), RegValue::fromString(QStringLiteral("a\tb")));
    data.setValue(kKey, QStringLiteral("two lines"), RegValue::fromString(QStringLiteral("a\nb")));
    data.setValue(kKey, QStringLiteral("path"), RegValue::fromString(QStringLiteral("%HOME%"), REG_EXPAND_SZ));
    data.setValue(kKey, QStringLiteral("blob"), RegValue{REG_BINARY, QByteArray(40, '\x7f')});
    // The empty name stands for the key's default value, which the text form writes as @.
    data.setValue(kKey, QString(), RegValue::fromString(QStringLiteral("default")));
    data.setValue(kKey + QStringLiteral("\\.memSample_Lines"), QStringLiteral("Count"), RegValue::fromString("0"));
    data.createKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\typorama"));
    return data;
}

TEST(RegFile, WritesTheExportSyntax)
{
    RegistryData data;
    data.setValue(kKey, QStringLiteral("x"), RegValue::fromDword(30));
    data.setValue(kKey, QStringLiteral("height"), RegValue::fromDword(430));
    data.setValue(kKey, QStringLiteral("neg"), RegValue::fromDword(quint32(-2)));
    data.setValue(kKey, QStringLiteral("q\"uote"), RegValue::fromString(QStringLiteral("back\\slash \"q\"")));
    // The values come out in order of name and not in the order they were set. 430 is 1ae in
    // hexadecimal, and -2 wraps to fffffffe.
    EXPECT_EQ(RegFile::serialize(data), QByteArray("Windows Registry Editor Version 5.00\n"
                                                   "\n"
                                                   "[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n"
                                                   "\"height\"=dword:000001ae\n"
                                                   "\"neg\"=dword:fffffffe\n"
                                                   "\"q\\\"uote\"=\"back\\\\slash \\\"q\\\"\"\n"
                                                   "\"x\"=dword:0000001e\n"
                                                   "\n"));
}

TEST(RegFile, WritesControlCharactersAsHexStrings)
{
    RegistryData data;
    data.setValue(kKey, QStringLiteral("v"), RegValue::fromString(QStringLiteral("a\nb")));
    // A line break cannot stand inside a quoted string. The text is written as UTF-16 with the low
    // byte first, so "a" is 61,00 and the break 0a,00, and two zero bytes end it.
    EXPECT_TRUE(RegFile::serialize(data).contains("\"v\"=hex(1):61,00,0a,00,62,00,00,00\n"));
}

TEST(RegFile, ReadsBackWhatItWrites)
{
    const RegistryData data = sample();
    const QByteArray text = RegFile::serialize(data);
    const RegFile::ParseResult parsed = RegFile::parse(text);
    EXPECT_FALSE(parsed.damaged()) << qPrintable(parsed.problems.join(u'\n'));
    // Comparing the second text with the first covers every key and value at once, including the
    // key that has none.
    EXPECT_EQ(RegFile::serialize(parsed.data), text);
    EXPECT_EQ(parsed.data.value(kKey, QStringLiteral("blob"))->value.data, QByteArray(40, '\x7f'));
    EXPECT_EQ(*parsed.data.value(kKey, QStringLiteral("two lines"))->value.toText(), QStringLiteral("a\nb"));
    // The blob of 40 bytes is long enough to need a second line, which a backslash announces and
    // two spaces begin.
    EXPECT_TRUE(text.contains("\\\n  ")) << "long hex data goes on over lines";
}

TEST(RegFile, ReadsCommentsDefaultValuesAndCrLf)
{
    const RegFile::ParseResult parsed = RegFile::parse(
        "Windows Registry Editor Version 5.00\r\n\r\n; a comment\r\n[HKEY_CURRENT_USER\\A]\r\n@=\"d\"\r\n"
        "\"X\"=dword:0000001E\r\n\"h\"=hex:01,\\\r\n  02\r\n");
    EXPECT_FALSE(parsed.damaged()) << qPrintable(parsed.problems.join(u'\n'));
    // Looked up in lower case although the file has capitals: key names, and value names such as
    // "x" below, are found whatever their case.
    EXPECT_EQ(*parsed.data.value(QStringLiteral("hkey_current_user\\a"), QString())->value.toText(),
              QStringLiteral("d"));
    EXPECT_EQ(*parsed.data.value(QStringLiteral("HKEY_CURRENT_USER\\A"), QStringLiteral("x"))->value.toDword(), 30u);
    // The bytes before and after the continued line belong to one value.
    EXPECT_EQ(parsed.data.value(QStringLiteral("HKEY_CURRENT_USER\\A"), QStringLiteral("h"))->value.data,
              QByteArray("\x01\x02"));
}

TEST(RegFile, KeepsWhatItCanReadOfADamagedFile)
{
    // Values a and b are sound in every case and have to survive. Where there is a c, it is the
    // one that is spoilt.
    const struct {
        const char *what;
        QByteArray text;
    } cases[] = {
        {"a line of garbage", "Windows Registry Editor Version 5.00\n\n[K]\n\"a\"=dword:1\ngarbage\n\"b\"=\"2\"\n"},
        {"a bad value", "Windows Registry Editor Version 5.00\n\n[K]\n\"a\"=dword:1\n\"c\"=dword:xyz\n\"b\"=\"2\"\n"},
        {"bad UTF-8", "Windows Registry Editor Version 5.00\n\n[K]\n\"a\"=dword:1\n\"c\"=\"\xff\xfe\"\n\"b\"=\"2\"\n"},
        {"no header", "[K]\n\"a\"=dword:1\n\"b\"=\"2\"\n"},
        {"an unclosed string",
         "Windows Registry Editor Version 5.00\n\n[K]\n\"a\"=dword:1\n\"c\"=\"open\n\"b\"=\"2\"\n"},
    };
    for (const auto &c : cases) {
        const RegFile::ParseResult parsed = RegFile::parse(c.text);
        EXPECT_TRUE(parsed.damaged()) << c.what;
        // Exactly one problem, so a single fault must not set off further ones on the lines after
        // it. An unclosed string ends with its own line, for instance, and does not swallow b.
        EXPECT_EQ(parsed.problems.size(), 1) << c.what << ": " << qPrintable(parsed.problems.join(u'\n'));
        ASSERT_TRUE(parsed.data.value(QStringLiteral("K"), QStringLiteral("a"))) << c.what;
        ASSERT_TRUE(parsed.data.value(QStringLiteral("K"), QStringLiteral("b"))) << c.what;
        EXPECT_FALSE(parsed.data.value(QStringLiteral("K"), QStringLiteral("c"))) << c.what;
    }
}

TEST(RegFile, ReadsAStoreOfAnySizeWhole)
{
    QByteArray many = "Windows Registry Editor Version 5.00\n\n[K]\n";
    for (int i = 0; i < 20000; ++i)
        many += "\"v" + QByteArray::number(i) + "\"=dword:00000001\n";
    // Adds a single line of over 3 MiB, then a second key behind it that is reached only if
    // nothing was cut off.
    many += "\"a\"=\"" + QByteArray(3 * 1024 * 1024, 'x') + "\"\n\n[L]\n\"last\"=dword:00000002\n";
    const RegFile::ParseResult whole = RegFile::parse(many);
    EXPECT_FALSE(whole.damaged());
    // The 20000 numbered values, then "a" and "last".
    EXPECT_EQ(whole.data.valueCount(), 20002);
    EXPECT_TRUE(whole.data.value(QStringLiteral("L"), QStringLiteral("last")));
}

} // namespace
