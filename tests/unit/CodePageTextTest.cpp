// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CodePageText.h"

#include <gtest/gtest.h>

namespace {

// Checks how a character set number and a code become a character, and which code page stands
// behind the number. The first test runs a table of codes through the conversion, and the second
// asks for the code page by itself under several locales.
TEST(CodePageText, ReadsACodeInTheCharactersSetsCodePage)
{
    const QLocale english(QStringLiteral("en_US"));
    const QLocale russian(QStringLiteral("ru_RU"));
    // Character set 1 depends on the locale: code 192 is U+00C0 in English and U+0410 in Russian,
    // while set 0 gives U+00C0 in both. An empty string is expected where a code has no character
    // of its own, such as the lead byte 0x81 of set 128, and for the unknown set 99.
    const struct {
        int charset;
        int code;
        bool symbolCmap;
        const QLocale &locale;
        QString shown;
    } cases[] = {
        {0, 65, false, english, "A"},         {0, 0, false, english, ""},
        {1, 192, false, english, "\u00C0"},   {0, 192, false, russian, "\u00C0"},
        {1, 192, false, russian, "\u0410"},   {204, 192, false, english, "\u0410"},
        {161, 193, false, english, "\u0391"}, {177, 224, false, english, "\u05D0"},
        {238, 165, false, english, "\u0104"}, {0, 0x81, false, english, ""},
        {128, 0x41, false, english, "A"},     {128, 0xB1, false, english, "\uFF71"},
        {128, 0x81, false, english, ""},      {136, 0xA4, false, english, ""},
        {2, 65, true, english, "\uF041"},     {2, 65, false, english, "A"},
        {99, 65, false, english, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CodePageText::character(c.charset, c.code, c.symbolCmap, c.locale), c.shown)
            << "character set " << c.charset << ", code " << c.code;
}

TEST(CodePageText, TheDefaultCharacterSetFollowsTheLocalesLanguage)
{
    EXPECT_EQ(CodePageText::codePage(1, QLocale(QStringLiteral("pl_PL"))), QByteArray("CP1250"));
    EXPECT_EQ(CodePageText::codePage(1, QLocale(QStringLiteral("el_GR"))), QByteArray("CP1253"));
    EXPECT_EQ(CodePageText::codePage(1, QLocale(QStringLiteral("de_DE"))), QByteArray("CP1252"));
    // Set 0 is Western by itself, so a Russian locale does not move it.
    EXPECT_EQ(CodePageText::codePage(0, QLocale(QStringLiteral("ru_RU"))), QByteArray("CP1252"));
    EXPECT_EQ(CodePageText::codePage(255, QLocale(QStringLiteral("en_US"))), QByteArray("CP437"));
}

} // namespace
