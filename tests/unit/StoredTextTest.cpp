// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/StoredText.h"

#include <gtest/gtest.h>

namespace {

// Checks how settings kept as text are trimmed and turned into booleans and integers and back. The
// readers differ on bad input: a boolean that is not recognised gives no value, while an integer
// that cannot be read gives 0. Trimming is a separate step, since "True " with its blank is not
// read as a boolean. It takes off blanks and control characters below the blank, but leaves the
// character 0x7F and blanks inside the text.
TEST(StoredText, TrimsBlanksAndControlCharactersAtBothEnds)
{
    const struct {
        const char *text;
        const char *trimmed;
    } cases[] = {{" 18 ", "18"},
                 {"\t\r\n18\x01", "18"},
                 {"a b", "a b"},
                 {"   ", ""},
                 {"", ""},
                 {"\x7F"
                  "x",
                  "\x7F"
                  "x"}};
    for (const auto &c : cases)
        EXPECT_EQ(StoredText::trimmed(QString::fromLatin1(c.text)), QString::fromLatin1(c.trimmed)) << c.text;
}

TEST(StoredText, ReadsBooleansIgnoringCaseAndNothingElse)
{
    // The optional keeps "not a boolean" apart from false, so "1", "yes" and empty text give no
    // value and do not pass for false.
    const struct {
        const char *text;
        std::optional<bool> value;
    } cases[] = {{"True", true},        {"true", true},     {"TRUE", true},
                 {"False", false},      {"fAlSe", false},   {"1", std::nullopt},
                 {"yes", std::nullopt}, {"", std::nullopt}, {"True ", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(StoredText::toBoolean(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(StoredText::fromBoolean(true), QStringLiteral("True"));
    EXPECT_EQ(StoredText::fromBoolean(false), QStringLiteral("False"));
}

TEST(StoredText, ReadsIntegersAsTheSizeFieldsDoAndJunkAsZero)
{
    // A leading $ marks hexadecimal, so $FF is 255. A number one past the 32-bit maximum gives 0
    // and is not cut to the maximum, and "12px" gives 0 and not 12.
    const struct {
        const char *text;
        qint32 value;
    } cases[] = {{"85", 85},        {"-12", -12}, {"$FF", 255}, {"2147483647", 2147483647},
                 {"2147483648", 0}, {"12px", 0},  {"", 0},      {"junk", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(StoredText::toInteger(QString::fromLatin1(c.text)), c.value) << c.text;
    // The lowest 32-bit value is written as a subtraction because 2147483648 by itself does not
    // fit an int.
    EXPECT_EQ(StoredText::fromInteger(-2147483647 - 1), QStringLiteral("-2147483648"));
}

} // namespace
