// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/MeasureCache.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const MeasureEntries kEntries = {
    {MeasureKey{"/fonts/a.ttf", 0, 1000, 1700000000000, "A"}, DesignMetrics{2048, 1900, 500, 1366}},
    {MeasureKey{"/fonts/b.ttc", 2, 5000000, 1700000000001, "B\u2400"}, DesignMetrics{1000, 880.5, 120, 0}},
    {MeasureKey{"/fonts/c.pcf", 0, 10, 0, "C"}, std::nullopt},
    {MeasureKey{"/fonts/greek.ttf", 0, 10, 0, "Ay"},
     DesignMetrics{1000, 800, 200, 900, {{2, false, 0}, {4, true, 900}}, "αβγ"}},
};

class MeasureCacheTest : public testing::Test
{
protected:
    QString path() const { return folder.path() + QStringLiteral("/typorama/face-measures"); }
    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void replace(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(MeasureCacheTest, GivesBackWhatItWasGiven)
{
    ASSERT_TRUE(MeasureCache::write(path(), kEntries));
    EXPECT_EQ(MeasureCache::read(path()), kEntries);
    ASSERT_TRUE(MeasureCache::write(path(), {}));
    EXPECT_TRUE(MeasureCache::read(path()).isEmpty());
}

TEST_F(MeasureCacheTest, AMissingDamagedOrForeignFileReadsAsEmpty)
{
    EXPECT_TRUE(MeasureCache::read(path()).isEmpty()) << "missing";
    ASSERT_TRUE(MeasureCache::write(path(), kEntries));
    const QByteArray good = bytes();
    QByteArray flipped = good;
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x01);
    QByteArray earlier = good; // measured without runs and samples
    earlier[7] = '1';
    QByteArray later = good;
    later[7] = '3';
    const QByteArray damaged[] = {
        {},
        good.left(good.size() - 1),
        good.left(20),
        flipped,
        earlier,
        later,
        good + QByteArray(1, '\0'),
        QByteArray("TPRMEAS2") + QByteArray(40, '\xFF'),
    };
    for (const QByteArray &bad : damaged) {
        replace(bad);
        EXPECT_TRUE(MeasureCache::read(path()).isEmpty()) << bad.size() << " bytes";
    }
}

TEST_F(MeasureCacheTest, ValuesNoFontCanStateAreNotTrusted)
{
    const QList<TextRun> tooMany(100, TextRun{1, true, 10});
    for (const DesignMetrics &absurd :
         {DesignMetrics{0, 900, 100, 10}, DesignMetrics{1000, qInf(), 100, 10}, DesignMetrics{1000, 900, qQNaN(), 10},
          DesignMetrics{1000, 900, 100, -1}, DesignMetrics{100000, 900, 100, 10},
          DesignMetrics{1000, 900, 100, 10, {{2, true, 10}}},                 // runs longer than the text
          DesignMetrics{1000, 900, 100, 10, {{1, true, 10}}, "x"},            // shorter than the text and sample
          DesignMetrics{1000, 900, 100, 10, {{-1, true, 10}, {2, false, 0}}}, // a run of no characters
          DesignMetrics{1000, 900, 100, 10, {{1, true, -5}}}, DesignMetrics{1000, 900, 100, 10, tooMany},
          DesignMetrics{1000, 900, 100, 10, {}, QString(100, u'x')}}) {
        MeasureEntries entries = kEntries;
        entries.insert(MeasureKey{"/fonts/d.ttf", 0, 1, 1, "D"}, absurd);
        ASSERT_TRUE(MeasureCache::write(path(), entries));
        EXPECT_TRUE(MeasureCache::read(path()).isEmpty()) << absurd.unitsPerEm;
    }
}

} // namespace
