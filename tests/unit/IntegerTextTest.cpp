// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/IntegerText.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Pairs a text with the integer it must give, or with nothing where it must be refused. One table
// drives integerFromText through every case; integerOrDefault is then tried on its own for what it
// puts in place of a refusal.
struct Case {
    const char *text;
    std::optional<qint32> value;
};

// Hexadecimal digits fill a 32-bit pattern, so "$FFFFFFFF" is -1, while a decimal must fit the
// signed range. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an
// int.
const Case kCases[] = {
    {"14", 14},
    {"0", 0},
    {"-3", -3},
    {"+7", 7},
    {"   16", 16},
    {"16 ", std::nullopt},
    {"\t16", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"abc", std::nullopt},
    {"12abc", std::nullopt},
    {"1.5", std::nullopt},
    {"2147483647", 2147483647},
    {"2147483648", std::nullopt},
    {"-2147483648", -2147483647 - 1},
    {"-2147483649", std::nullopt},
    {"00000000000000000000012", 12},
    {"$10", 16},
    {"x1F", 31},
    {"X1f", 31},
    {"0x10", 16},
    {"0X10", 16},
    {"  $ff", 255},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$100000000", std::nullopt},
    {"$1G", std::nullopt},
    {"-$10", std::nullopt},
    {"$ 10", std::nullopt},
};

TEST(IntegerText, FollowsTheIntegerRules)
{
    for (const Case &c : kCases)
        EXPECT_EQ(integerFromText(QString::fromLatin1(c.text)), c.value) << "text: \"" << c.text << '"';
}

TEST(IntegerText, FallsBackOnlyForNonIntegers)
{
    EXPECT_EQ(integerOrDefault(u"abc", 14), 14);
    EXPECT_EQ(integerOrDefault(u"", 24), 24);
    // Zero and negative numbers are integers, so they must not bring in the default.
    EXPECT_EQ(integerOrDefault(u"0", 14), 0);
    EXPECT_EQ(integerOrDefault(u"-3", 14), -3);
}

} // namespace
