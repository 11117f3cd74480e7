// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/VisibleText.h"

#include <gtest/gtest.h>

namespace {

// Checks visibleText() over a table: C0 controls and DEL become their control pictures, C1
// controls and the line and paragraph separators become U+FFFD, and other text stays.
struct Case {
    const char16_t *text;
    const char16_t *shown;
};

const Case kCases[] = {
    {u"Tpr Sans", u"Tpr Sans"},
    {u"", u""},
    {u" ~", u" ~"},
    {u"Noto Sans \u30b4\u30b7\u30c3\u30af \u00e9", u"Noto Sans \u30b4\u30b7\u30c3\u30af \u00e9"},
    {u"a\tb\nc\r", u"a\u2409b\u240ac\u240d"},
    {u"\u0001\u001f", u"\u2401\u241f"},
    {u"del\u007f", u"del\u2421"},
    {u"c1\u0085\u009f", u"c1\ufffd\ufffd"},
    {u"line\u2028para\u2029", u"line\ufffdpara\ufffd"},
};

TEST(VisibleText, ShowsEveryControlCharacterAsASignAndLeavesTheRest)
{
    for (const Case &c : kCases) {
        // Without a length fromUtf16() stops at the first zero unit, so U+0000 can't be a case
        // here.
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(visibleText(text), QString::fromUtf16(c.shown));
    }
}

} // namespace
