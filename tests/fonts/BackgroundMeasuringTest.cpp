// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/BackgroundMeasuring.h"

#include "tests/support/CountingFontFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

namespace {

class BackgroundMeasuringTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"a.ttf", "b.pcf"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("font");
        }
    }
    FontFile file(const char *name) const { return FontFile{folder.filePath(QLatin1String(name)), 0}; }
    // One run over faces, by default a whole one over all three: what it delivered.
    FaceMeasures run(const FontFiles &files, const QStringList &faces = {"Ay", "Bee", "Sea"}, bool whole = true) const
    {
        // Each run has its own BackgroundMeasuring on the same cache path, so only the cache file
        // carries measures from one run to the next within a test.
        BackgroundMeasuring measuring(files, folder.filePath(QStringLiteral("cache/face-measures")));
        FaceMeasures delivered;
        QObject::connect(&measuring, &BackgroundMeasuring::measured,
                         [&](const FaceMeasures &measures) { delivered.insert(measures); });
        QSignalSpy finished(&measuring, &BackgroundMeasuring::finished);
        measuring.start(faces, regularFonts, whole);
        // The wait runs the event loop, in which the measures reach the lambda above; delivered is
        // complete once finished has come.
        EXPECT_TRUE(finished.wait(5000));
        return delivered;
    }

    QTemporaryDir folder;
    // Declared after folder because file() reads folder while this member is initialised.
    const QHash<QString, FontFile> regularFonts{{"Ay", file("a.ttf")}, {"Bee", file("b.pcf")}}; // Sea has no file
};

TEST_F(BackgroundMeasuringTest, MeasuresEachFaceOnceAndLaterRunsFromTheCache)
{
    // Bee's nullopt is a result like any other: it is delivered and cached, so the second run does
    // not try b.pcf again. Sea, without a file, is neither delivered nor counted.
    const FaceMeasures expected = {{"Ay", DesignMetrics{1000, 800, 200, 1000}}, {"Bee", std::nullopt}};
    const CountingFontFiles first;
    EXPECT_EQ(run(first), expected);
    EXPECT_EQ(first.measured, 2);

    const CountingFontFiles second;
    EXPECT_EQ(run(second), expected);
    EXPECT_EQ(second.measured, 0) << "both from the cache";

    // Appending alters a.ttf, so Ay's cached measure no longer holds, while b.pcf is untouched:
    // one measuring instead of two.
    QFile changed(folder.filePath(QStringLiteral("a.ttf")));
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("more");
    changed.close();
    const CountingFontFiles third;
    EXPECT_EQ(run(third), expected);
    EXPECT_EQ(third.measured, 1) << "the changed file only";
}

// The cached faces' files are looked at by several threads, each at a part of them: a change is
// found in whichever part it falls, and the unchanged files are taken from the cache.
TEST_F(BackgroundMeasuringTest, AChangeIsFoundInAnyPartOfTheCache)
{
    QStringList faces;
    QHash<QString, FontFile> files;
    for (int i = 0; i < 23; ++i) {
        const QString name = QStringLiteral("face%1.ttf").arg(i);
        QFile font(folder.filePath(name));
        ASSERT_TRUE(font.open(QIODevice::WriteOnly));
        font.write("font");
        faces.append(name);
        files.insert(name, FontFile{font.fileName(), 0});
    }
    const auto measuredIn = [&](const QStringList &changed) {
        for (const QString &name : changed) {
            QFile font(folder.filePath(name));
            EXPECT_TRUE(font.open(QIODevice::Append));
            font.write("more");
        }
        const CountingFontFiles counting;
        BackgroundMeasuring measuring(counting, folder.filePath(QStringLiteral("cache/face-measures")));
        QSignalSpy finished(&measuring, &BackgroundMeasuring::finished);
        measuring.start(faces, files, true);
        EXPECT_TRUE(finished.wait(5000));
        return counting.measured.load();
    };
    EXPECT_EQ(measuredIn({}), 23);
    EXPECT_EQ(measuredIn({}), 0);
    EXPECT_EQ(measuredIn({"face0.ttf", "face11.ttf", "face22.ttf"}), 3);
}

// A font installed while the program runs is measured alone; the cache keeps the others'.
TEST_F(BackgroundMeasuringTest, ARunOfSomeFacesKeepsTheCacheOfTheOthers)
{
    run(CountingFontFiles());
    const CountingFontFiles added;
    EXPECT_EQ(run(added, {"Bee"}, false), (FaceMeasures{{"Bee", std::nullopt}}));
    EXPECT_EQ(added.measured, 0) << "from the cache";

    const CountingFontFiles later;
    run(later);
    EXPECT_EQ(later.measured, 0) << "Ay stayed in the cache";
    // A whole run of Bee alone is another program's, of other settings, sharing the cache: Ay's
    // measures stay while its file is as it was, and go with it.
    const CountingFontFiles whole;
    run(whole, {"Bee"}, true);
    run(whole);
    EXPECT_EQ(whole.measured, 0) << "Ay's measures stayed beside Bee's";
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("a.ttf"))));
    run(whole, {"Bee"}, true);
    ASSERT_TRUE(QFile::copy(folder.filePath(QStringLiteral("b.pcf")), folder.filePath(QStringLiteral("a.ttf"))));
    run(whole);
    EXPECT_EQ(whole.measured, 1) << "Ay's went with its file";
}

TEST_F(BackgroundMeasuringTest, AStoppedRunDeliversNothingMore)
{
    const CountingFontFiles files;
    BackgroundMeasuring measuring(files, folder.filePath(QStringLiteral("cache/face-measures")));
    QSignalSpy measured(&measuring, &BackgroundMeasuring::measured);
    QSignalSpy finished(&measuring, &BackgroundMeasuring::finished);
    measuring.start({"Ay", "Bee"}, regularFonts, true);
    // Sleeping gives the run time to work but runs no event loop, so results that are ready can
    // only queue up for this thread. After stop(), qWait does run the loop, and anything still
    // queued would then show in the spies.
    QThread::msleep(200);
    measuring.stop();
    QTest::qWait(100);
    EXPECT_EQ(measured.count(), 0);
    EXPECT_EQ(finished.count(), 0);
}

// Font files that note the scheduling of the thread that measures with them.
class PriorityNotingFontFiles : public CountingFontFiles
{
public:
    // Noted on the thread that calls measure, before the counting and measuring of the base class;
    // a later call overwrites what an earlier one noted.
    std::optional<DesignMetrics> measure(const FontFile &file, const QString &text) const override
    {
        int used = -1;
        sched_param param{};
        pthread_getschedparam(pthread_self(), &used, &param);
        policy = used;
        niceness = getpriority(PRIO_PROCESS, 0); // the calling thread's
        return CountingFontFiles::measure(file, text);
    }
    // Mutable because measure is const, and atomic because the measuring thread writes what the
    // test's thread reads.
    mutable std::atomic<int> policy = -1;
    mutable std::atomic<int> niceness = 0;
};

// The measuring gives way to the window but is not starved: the idle policy got a few percent of a
// processor under load.
TEST_F(BackgroundMeasuringTest, MeasuresAtALowButNotTheIdlePriority)
{
    if (getpriority(PRIO_PROCESS, 0) >= 19)
        GTEST_SKIP() << "the tests run at the lowest priority (nice -n 19), which has none below it";
    const PriorityNotingFontFiles files;
    run(files);
    EXPECT_EQ(files.policy, SCHED_OTHER);
    const int gui = getpriority(PRIO_PROCESS, 0);
    EXPECT_EQ(files.niceness, std::min(gui + 10, 19)) << "ten below the GUI thread, as far as the lowest niceness";
}

} // namespace
