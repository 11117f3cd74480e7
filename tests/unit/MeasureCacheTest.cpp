// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/MeasureCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks the cache file that keeps font measures between runs: keys made from a font file's state
// and the measured text lead to design metrics, or to nullopt for a face that has none. Tests
// write entries and read them back, or put damaged bytes, pipes, links and folders where the cache
// or its lock belongs. A cache that fails a check reads as empty as a whole. These entries cover a
// face without metrics, a fractional value, a sample after the text, and runs out of text order.
const MeasureEntries kEntries = {
    {MeasureKey{"/fonts/a.ttf", 0, 1000, 1700000000000, 1700000000000, 12, "A"}, DesignMetrics{2048, 1900, 500, 1366}},
    {MeasureKey{"/fonts/b.ttc", 2, 5000000, 1700000000001, 1700000000002, 13, "B\u2400"},
     DesignMetrics{1000, 880.5, 120, 0}},
    {MeasureKey{"/fonts/c.pcf", 0, 10, 0, 0, 14, "C"}, std::nullopt},
    {MeasureKey{"/fonts/greek.ttf", 0, 10, 0, 0, 15, "Ay"},
     DesignMetrics{1000, 800, 200, 900, {{2, false, 0}, {4, true, 900, 2}}, "αβγ"}},
    // Runs of right-to-left text, drawn in another order than the text's.
    {MeasureKey{"/fonts/hebrew.ttf", 0, 10, 0, 0, 16, "אב Ay"},
     DesignMetrics{1000, 800, 200, 700, {{3, false, 0, 2}, {2, true, 700, 0}}}},
};

// GoogleTest builds a new fixture for each test, so none sees a cache that another wrote.
class MeasureCacheTest : public testing::Test
{
protected:
    // The typorama folder does not exist at first: write makes it, and a test that plants
    // something there beforehand has to make it itself.
    QString path() const { return folder.path() + QStringLiteral("/typorama/face-measures"); }
    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Puts raw bytes in the cache's place without going through MeasureCache::write. The folder
    // must be there already, so a test writes a good cache first. A failed ASSERT leaves only this
    // method, not the test that called it.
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
    // The fonts in kEntries are made-up paths, so this write finds no files that would make it
    // keep their measures.
    ASSERT_TRUE(MeasureCache::write(path(), {}));
    EXPECT_TRUE(MeasureCache::read(path()).isEmpty());
}

// Two programs of their own settings share the cache, each with faces the other does not list:
// each write keeps the other's measures while their files are as they were measured, and takes
// its own anew.
TEST_F(MeasureCacheTest, KeepsTheMeasuresOtherProgramsWrote)
{
    QTemporaryDir fonts;
    // Makes a real file, since a key describes the file as it stands on disk. EXPECT is used
    // because ASSERT returns without a value, which a lambda that returns a path cannot do.
    const auto fontFile = [&](const char *name) {
        const QString file = fonts.filePath(QLatin1String(name));
        EXPECT_TRUE(QFile::copy(QStringLiteral(TPR_FIXTURES "/spare/TprSpare.ttf"), file));
        return file;
    };
    const QString mine = fontFile("mine.ttf");
    const QString theirs = fontFile("theirs.ttf");
    const QString gone = fontFile("gone.ttf");
    const DesignMetrics metrics{2048, 1900, 500, 1366};
    const MeasureEntries first = {{MeasureCache::keyFor(theirs, 0, "T"), metrics},
                                  {MeasureCache::keyFor(gone, 0, "G"), metrics}};
    ASSERT_TRUE(MeasureCache::write(path(), first));
    // Removed only after its key was made and written, so the cache now holds measures for a file
    // that is gone.
    ASSERT_TRUE(QFile::remove(gone));

    // The key for theirs equals the one in first, but its metrics differ, which shows whether the
    // old or the new value wins.
    const MeasureEntries second = {{MeasureCache::keyFor(mine, 0, "M"), std::nullopt},
                                   {MeasureCache::keyFor(theirs, 0, "T"), DesignMetrics{1000, 800, 200, 5}}};
    ASSERT_TRUE(MeasureCache::write(path(), second));
    EXPECT_EQ(MeasureCache::read(path()), second) << "the face measured anew takes its measures; the gone one goes";

    // The file is still gone, yet its entry is stored: only entries kept from the earlier cache
    // are held against their files, not those being given. With mine and theirs kept, that makes
    // three.
    ASSERT_TRUE(MeasureCache::write(path(), {{MeasureCache::keyFor(gone, 0, "G"), metrics}}));
    const MeasureEntries read = MeasureCache::read(path());
    EXPECT_TRUE(read.contains(MeasureCache::keyFor(mine, 0, "M")));
    EXPECT_TRUE(read.contains(MeasureCache::keyFor(theirs, 0, "T")));
    EXPECT_EQ(read.size(), 3);
}

TEST_F(MeasureCacheTest, AMissingDamagedOrForeignFileReadsAsEmpty)
{
    EXPECT_TRUE(MeasureCache::read(path()).isEmpty()) << "missing";
    ASSERT_TRUE(MeasureCache::write(path(), kEntries));
    const QByteArray good = bytes();
    QByteArray flipped = good;
    // One bit changes in the middle, while the length and the header stay as they were.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x01);
    // Leaves out the 8 bytes of the header and the 32 bytes of the hash at the end, the length of
    // both SHA-256 and BLAKE2b-256.
    const QByteArray entries = good.sliced(8, good.size() - 8 - 32);
    // This and the next are complete files with a hash computed over their entries, not broken
    // ones, and still must not be read under their older headers.
    const QByteArray earlier = "TPRMEAS3" + entries + QCryptographicHash::hash(entries, QCryptographicHash::Sha256);
    const QByteArray before = "TPRMEAS4" + entries + QCryptographicHash::hash(entries, QCryptographicHash::Blake2b_256);
    QByteArray later = good;
    // Byte 7 is the last of the header, so TPRMEAS5 becomes TPRMEAS6.
    later[7] = '6';
    const QByteArray damaged[] = {
        {},
        good.left(good.size() - 1),
        good.left(20),
        flipped,
        earlier,
        before,
        later,
        good + QByteArray(1, '\0'),
        QByteArray("TPRMEAS5") + QByteArray(40, '\xFF'),
    };
    for (const QByteArray &bad : damaged) {
        replace(bad);
        EXPECT_TRUE(MeasureCache::read(path()).isEmpty()) << bad.size() << " bytes";
    }
}

TEST_F(MeasureCacheTest, ValuesNoFontCanStateAreNotTrusted)
{
    const QList<TextRun> tooMany(100, TextRun{1, true, 10});
    // Runs must cover the text, one unit between, and the sample, as 2 + 1 + 3 = 6 does for the
    // Greek face in kEntries. Here the text "D" with the sample "x" makes 1 + 1 + 1 = 3. Runs of 2
    // from 0 and 1 from 1 add up to 3 but share unit 1; runs of 1 from 0 and 2 from 2 leave unit 1
    // out.
    for (const DesignMetrics &absurd :
         {DesignMetrics{0, 900, 100, 10}, DesignMetrics{1000, qInf(), 100, 10}, DesignMetrics{1000, 900, qQNaN(), 10},
          DesignMetrics{1000, 900, 100, -1}, DesignMetrics{100000, 900, 100, 10},
          DesignMetrics{1000, 900, 100, 10, {{2, true, 10}}},                 // runs longer than the text
          DesignMetrics{1000, 900, 100, 10, {{1, true, 10}}, "x"},            // shorter than the text and sample
          DesignMetrics{1000, 900, 100, 10, {{-1, true, 10}, {2, false, 0}}}, // a run of no characters
          DesignMetrics{1000, 900, 100, 10, {{2, true, 10, 0}, {1, false, 0, 1}}, "x"}, // runs that overlap
          DesignMetrics{1000, 900, 100, 10, {{1, true, 10, 0}, {2, false, 0, 2}}, "x"}, // and leave a gap
          DesignMetrics{1000, 900, 100, 10, {{1, true, -5}}}, DesignMetrics{1000, 900, 100, 10, tooMany},
          DesignMetrics{1000, 900, 100, 10, {}, QString(100, u'x')}, DesignMetrics{1000, 70000, 100, 10},
          DesignMetrics{1000, 900, -40000, 10}, DesignMetrics{1000, 900, 100, 65536}, // wider than one glyph can be
          DesignMetrics{1000, 900, 100, 10, {{1, true, 70000}}, {}}}) {               // likewise, in a run
        MeasureEntries entries = kEntries;
        entries.insert(MeasureKey{"/fonts/d.ttf", 0, 1, 1, 1, 1, "D"}, absurd);
        // Writing accepts the values, and the file is well formed around them, so it is the
        // reading that refuses them. One absurd entry costs the good ones beside it too.
        ASSERT_TRUE(MeasureCache::write(path(), entries));
        EXPECT_TRUE(MeasureCache::read(path()).isEmpty()) << absurd.unitsPerEm;
    }
}

// Each case puts something in the cache's place that is no cache the program wrote: reading it
// gives nothing at once (no pipe or endless device is waited on), and writing replaces what stands
// at the cache's own path without writing through a link.
TEST_F(MeasureCacheTest, NoPipeDeviceOrLinkIsReadOrWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString decoy = elsewhere.filePath(QStringLiteral("decoy"));
    const auto makeDecoy = [&] {
        QFile file(decoy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("the user's own file");
    };
    const struct {
        const char *what;
        // A std::function, because some of the lambdas capture the decoy and others capture
        // nothing.
        std::function<void(const QString &cache)> plant;
    } cases[] = {
        {"a pipe", [](const QString &cache) { ASSERT_EQ(::mkfifo(QFile::encodeName(cache).constData(), 0600), 0); }},
        {"a link to an endless device", [](const QString &cache) { ASSERT_TRUE(QFile::link("/dev/zero", cache)); }},
        {"a link to a file",
         [&](const QString &cache) {
             makeDecoy();
             ASSERT_TRUE(QFile::link(decoy, cache));
         }},
        {"a link leading nowhere", [&](const QString &cache) { ASSERT_TRUE(QFile::link(decoy, cache)); }},
        {"a folder", [](const QString &cache) { ASSERT_TRUE(QDir().mkpath(cache)); }},
    };
    for (const auto &c : cases) {
        // The decoy's folder is shared by the cases. Without this, the file made for "a link to a
        // file" would still be there for "a link leading nowhere".
        QFile::remove(decoy);
        QTemporaryDir home;
        const QString cache = home.filePath(QStringLiteral("typorama/face-measures"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cache).path()));
        c.plant(cache);
        // Noted before reading and writing, so that the check below notices a decoy created as
        // well as one deleted.
        const bool decoyThere = QFileInfo::exists(decoy);
        EXPECT_TRUE(MeasureCache::read(cache).isEmpty()) << c.what;
        // isDir follows links, so isSymLink is asked too: a link can be replaced, a real folder in
        // the cache's place makes the write fail.
        const bool aFolder = QFileInfo(cache).isDir() && !QFileInfo(cache).isSymLink();
        EXPECT_EQ(MeasureCache::write(cache, kEntries), !aFolder) << c.what;
        if (!aFolder) {
            EXPECT_EQ(MeasureCache::read(cache), kEntries) << c.what << ": the cache replaces it";
        }
        EXPECT_EQ(QFileInfo::exists(decoy), decoyThere) << c.what << ": nothing made at a link's target";
        if (decoyThere) {
            QFile file(decoy);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "the user's own file") << c.what;
        }
    }
}

// The lock that writes take is refused where a pipe has its place: reading it would wait for good.
TEST_F(MeasureCacheTest, APipeInPlaceOfTheLockIsNotWaitedOn)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path() + QStringLiteral(".lock")).constData(), 0600), 0);
    // The write fails as a whole rather than going on without the lock.
    EXPECT_FALSE(MeasureCache::write(path(), kEntries));
}

TEST_F(MeasureCacheTest, WritesNothingIntoAFolderPutInPlaceOfItsOwnByALink)
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    // Here the link is the cache's parent folder, not the cache file itself.
    ASSERT_TRUE(QFile::link(elsewhere.path(), home.filePath(QStringLiteral("typorama"))));
    EXPECT_FALSE(MeasureCache::write(home.filePath(QStringLiteral("typorama/face-measures")), kEntries));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// A font put in another's place keeps its path, and may keep its size and modification time too.
TEST_F(MeasureCacheTest, KnowsAFontPutInPlaceOfAnother)
{
    const QString font = folder.filePath(QStringLiteral("a.ttf"));
    const QString other = folder.filePath(QStringLiteral("b.ttf"));
    // Both contents are 10 bytes long, so the size cannot tell the two fonts apart.
    for (const auto &[path, contents] : {std::pair{font, QByteArray("first font")}, {other, "other font"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Without the flush, the buffered bytes would reach the file on closing and set a new
        // modification time over the one given below.
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000), QFileDevice::FileModificationTime));
    }
    const MeasureKey before = MeasureCache::keyFor(font, 0, QStringLiteral("A"));
    EXPECT_EQ(MeasureCache::keyFor(font, 0, QStringLiteral("A")), before);
    // rename replaces an existing target, which QFile::rename refuses to do.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(font).constData()), 0);
    const MeasureKey after = MeasureCache::keyFor(font, 0, QStringLiteral("A"));
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.modified, before.modified);
    // Path, index, text, size and modification time are all equal, so the key must differ in
    // something else it holds.
    EXPECT_NE(after, before);
}

} // namespace
