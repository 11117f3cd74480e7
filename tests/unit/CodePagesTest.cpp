// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/CodePages.h"

#include <gtest/gtest.h>

namespace {

// Checks how a font's character sets are worked out from three kinds of evidence: its code page
// bits, the characters it covers, and the encoding name of a bitmap font. This helper reduces each
// result to its character set numbers, keeping their order, so that the tests compare order as
// well as content.
QList<int> codes(const QList<CharsetInfo> &charsets)
{
    QList<int> result;
    for (const CharsetInfo &c : charsets)
        result.append(c.charset);
    return result;
}

TEST(CodePages, MapsCodePageBitsToCharsetsInBitOrder)
{
    // 0x0D sets bits 0, 2 and 3, which give 0, 204 and 161 in that order, not sorted by number.
    EXPECT_EQ(codes(CodePages::fromCodePageBits(0x0000000D)), (QList<int>{0, 204, 161}));
    EXPECT_EQ(codes(CodePages::fromCodePageBits(0x80000000)), (QList<int>{2}));
    // Bits 16 to 21, one character set for each.
    EXPECT_EQ(codes(CodePages::fromCodePageBits(0x003F0000)), (QList<int>{222, 128, 134, 129, 136, 130}));
    EXPECT_TRUE(CodePages::fromCodePageBits(0).isEmpty());
    EXPECT_EQ(CodePages::fromCodePageBits(1u << 2).first().script, QStringLiteral("Cyrillic"));
}

TEST(CodePages, FallsBackOnCoverage)
{
    // Covers everything below U+0180 and U+0400 to U+045F. Greek letters lie between the two
    // ranges, so 161 is missing from the result.
    const auto latinAndCyrillic = [](char32_t c) { return c < 0x180 || (c >= 0x400 && c < 0x460); };
    EXPECT_EQ(codes(CodePages::fromCoverage(latinAndCyrillic)), (QList<int>{0, 238, 204, 162, 186}));
    EXPECT_TRUE(CodePages::fromCoverage([](char32_t) { return false; }).isEmpty());
}

TEST(CodePages, ReadsBitmapEncodings)
{
    EXPECT_EQ(codes(CodePages::fromBitmapEncoding(QStringLiteral("ISO8859"), QStringLiteral("1"))), QList<int>{0});
    EXPECT_EQ(codes(CodePages::fromBitmapEncoding(QStringLiteral("KOI8"), QStringLiteral("R"))), QList<int>{204});
    EXPECT_EQ(codes(CodePages::fromBitmapEncoding(QStringLiteral("JISX0208.1983"), QStringLiteral("0"))),
              QList<int>{128});
    EXPECT_EQ(codes(CodePages::fromBitmapEncoding(QStringLiteral("adobe"), QStringLiteral("fontspecific"))),
              QList<int>{2});
    // ISO10646 is Unicode itself, which points to no single character set, so the list is empty.
    EXPECT_TRUE(CodePages::fromBitmapEncoding(QStringLiteral("ISO10646"), QStringLiteral("1")).isEmpty());
}

TEST(CodePages, NamesScripts)
{
    EXPECT_EQ(CodePages::western(), (CharsetInfo{0, QStringLiteral("Western")}));
    EXPECT_EQ(CodePages::scriptName(238), QStringLiteral("Central European"));
    EXPECT_EQ(CodePages::scriptName(130), QStringLiteral("Hangul(Johab)"));
    // An unknown number gives an empty name.
    EXPECT_TRUE(CodePages::scriptName(99).isEmpty());
}

} // namespace
