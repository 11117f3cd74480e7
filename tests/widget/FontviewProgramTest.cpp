// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/FontFaces.h"
#include "fontview/PrintWindow.h"
#include "fontview/SampleSheet.h"
#include "platform/FreeTypeFontFiles.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks the font viewer from font file to printed page. Each test builds a path with fixture() or
// spare() and opens it with FontFaces::open, which returns null and fills an error text when the
// file cannot be shown. The faces go with the same path into a SampleSheet, whose layout() turns a
// width into lines of text and glyphs; texts() and samples() reduce those lines to something a
// test can compare. The printing test hands such a sheet to a PrintWindow and reads back the PDF
// it leaves on disk. Most tests walk a local table of cases.
QString fixture(const char *name)
{
    return TestEnvironment::fixtureFontsFolder() + u'/' + QString::fromLatin1(name);
}

QStringList fullNames(const FontFaces &faces)
{
    QStringList names;
    for (const FontFaces::Face &face : faces.faces())
        names.append(face.fullName);
    return names;
}

TEST(FontviewFaces, EveryFaceOfAFileAndEveryNamedInstance)
{
    // Names are compared in order, so a table entry also fixes the order of the faces. One file
    // can give several: TprVariable.ttf lists its own name first and then its named instances,
    // three entries in all.
    const struct {
        const char *file;
        QStringList names;
        bool scales;
    } cases[] = {
        {"TprSans-Regular.ttf", {"Tpr Sans"}, true},
        {"TprCollection.ttc", {"Tpr Collection One", "Tpr Collection Two"}, true},
        {"TprVariable.ttf", {"Tpr Variable", "Tpr Variable Light", "Tpr Variable Bold"}, true},
        {"TprBitmap.bdf", {"Tpr Bitmap Regular"}, false},
    };
    for (const auto &c : cases) {
        QString error;
        const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture(c.file), &error);
        // A fatal check, since the next lines dereference the pointer; the error text is printed
        // because the null alone does not say why the file failed.
        ASSERT_TRUE(faces) << c.file << ": " << error.toStdString();
        EXPECT_EQ(fullNames(*faces), c.names) << c.file;
        EXPECT_EQ(faces->drawsAtAnySize(0), c.scales) << c.file;
    }
}

// fontview's sheet and Typorama's list take a face's letters, or its symbols, by one rule.
TEST(FontviewFaces, AFaceWithoutLatinLettersShowsLettersOfItsOwnScript)
{
    // The two samples differ in length on purpose of the check: the Greek face fills all 10 places
    // asked for, while the symbol face yields 3, so the 10 is an upper limit and not a length to
    // pad to.
    const struct {
        QString path;
        QString fullName;
        QString sample;
    } cases[] = {
        {fixture("TprGreekOnly.ttf"), QStringLiteral("Tpr Greek Only"), QStringLiteral("αβγδεζηθικ")},
        {QStringLiteral(TPR_FIXTURES "/shaping/TprCbdt.ttf"), QStringLiteral("Tpr Cbdt"),
         QStringLiteral("\U0001F600\U0001F601\u2764")},
    };
    for (const auto &c : cases) {
        QString error;
        const std::unique_ptr<FontFaces> faces = FontFaces::open(c.path, &error);
        ASSERT_TRUE(faces) << error.toStdString();
        EXPECT_EQ(faces->scriptSample(0, 10), c.sample);
        // Measures the same file through the second route, by path, face index 0 and full name.
        // Both routes are held to one expected string, so a change to the rule in one of them
        // alone fails here.
        const std::optional<DesignMetrics> measured = FreeTypeFontFiles().measure({c.path, 0}, c.fullName);
        ASSERT_TRUE(measured) << c.path.toStdString();
        EXPECT_EQ(measured->sample, c.sample);
    }
}

TEST(FontviewFaces, NamesTheFaultOfAFileItCannotShow)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("notes.ttf"));
    ASSERT_TRUE(TestEnvironment::writeFile(text, "These are not the glyphs you are looking for.\n"));
    const QString empty = folder.filePath(QStringLiteral("empty.ttf"));
    ASSERT_TRUE(TestEnvironment::writeFile(empty, {}));
    const QString noFaces = folder.filePath(QStringLiteral("none.ttc"));
    // The length 12 is needed because the literal holds zero bytes: 4 letters and 8 bytes after
    // them. Without it the array would end at the first zero and hold just "ttcf".
    ASSERT_TRUE(
        TestEnvironment::writeFile(noFaces, QByteArray("ttcf\0\1\0\0\0\0\0\0", 12))); // a collection of no fonts
    // Tells apart content that is no font at all (plain text, an empty file) from a file that is
    // recognised as a font but cannot be used, such as the collection without fonts, which counts
    // as damaged.
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing.ttf")), QStringLiteral("does not exist")},
        {folder.path(), QStringLiteral("is not a file")},
        {text, QStringLiteral("is not a font file")},
        {empty, QStringLiteral("is not a font file")},
        {fixture("Damaged.ttf"), QStringLiteral("is a damaged font file")},
        {noFaces, QStringLiteral("is a damaged font file")},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(FontFaces::open(c.path, &error)) << c.path.toStdString();
        // The message must hold both the path and the fault, so that a user who opened several
        // files can tell which one it speaks of.
        EXPECT_TRUE(error.contains(c.path) && error.contains(c.message))
            << error.toStdString() << " for " << c.message.toStdString();
    }
}

TEST(FontviewSheet, ShowsTheNamesAndTheGlyphsOfEachFace)
{
    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprCollection.ttc"), &error);
    ASSERT_TRUE(faces);
    const SampleSheet sheet(*faces, fixture("TprCollection.ttc"));
    const QList<SampleSheet::Line> lines = sheet.layout(500);
    QStringList texts;
    int samples = 0;
    for (const SampleSheet::Line &line : lines) {
        texts.append(line.text);
        // Lines of plain text carry an empty drawing, so this counts just the lines that show
        // glyphs.
        samples += line.glyphs.isEmpty() ? 0 : 1;
        EXPECT_LE(line.rect.right(), 500) << "nothing reaches past the sheet's edge";
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Tpr Collection One")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tpr Collection Two")));
    EXPECT_TRUE(texts.contains(QStringLiteral("File: ") + fixture("TprCollection.ttc")));
    EXPECT_EQ(samples, 2 * (4 + 6)) << "alphabet, capitals, digits and punctuation, and six sizes, for each face";
}

// Finds a font that lies beside the spare font, in a folder apart from the one fixture() uses.
QString spare(const char *name)
{
    return QFileInfo(TestEnvironment::fixtureSpareFont()).dir().filePath(QString::fromLatin1(name));
}

// Keeps one entry per line, in sheet order, so first() is the topmost text and contains() matches
// a whole line, not a part of one.
QStringList texts(const QList<SampleSheet::Line> &lines)
{
    QStringList found;
    for (const SampleSheet::Line &line : lines)
        found.append(line.text);
    return found;
}

// Counts the lines that draw glyphs. For a scalable face that is 4 character sets and 6 sizes, so
// 10 a face; captions and messages add nothing.
int samples(const QList<SampleSheet::Line> &lines)
{
    return int(std::count_if(lines.begin(), lines.end(), [](const auto &line) { return !line.glyphs.isEmpty(); }));
}

// A damaged face is shown as far as it can be, with what could not be read told on the sheet; its
// file's name stands in for names that cannot be read.
TEST(FontviewSheet, TellsWhatOfAFaceCannotBeRead)
{
    const QString names = QStringLiteral("The face's names cannot be read; its file's name stands in for them.");
    const QString glyphs =
        QStringLiteral("Some of the face's glyphs are blank or cannot be read: the file may be damaged.");
    // Each row lists the messages the sheet must show; one that is not listed must be absent. The
    // intact TprSpare.ttf has an empty list and so guards against warnings on a good font.
    const struct {
        QString path;
        QString fullName;
        QStringList told;
    } cases[] = {
        {spare("TprCutShort.ttf"), QStringLiteral("TprCutShort.ttf"), {names, glyphs}},
        {spare("TprNameless.ttf"), QStringLiteral("TprNameless.ttf"), {names}},
        {spare("TprNamesPastTheEnd.ttf"), QStringLiteral("TprNamesPastTheEnd.ttf"), {names}},
        {spare("TprSpare.ttf"), QStringLiteral("Tpr Spare"), {}},
    };
    for (const auto &c : cases) {
        QString error;
        const std::unique_ptr<FontFaces> faces = FontFaces::open(c.path, &error);
        ASSERT_TRUE(faces) << error.toStdString();
        EXPECT_EQ(fullNames(*faces), QStringList{c.fullName});
        const QStringList shown = texts(SampleSheet(*faces, c.path).layout(600));
        EXPECT_EQ(shown.first(), c.fullName);
        // Compares presence with expectation for both messages, so a missing warning and a
        // needless one fail alike. For TprNameless.ttf the first must be found and the second must
        // not.
        for (const QString &message : {names, glyphs})
            EXPECT_EQ(shown.contains(message), c.told.contains(message)) << c.path.toStdString();
    }
}

// However many faces a file holds, the viewer reads a hundred, and the sheet says how many it left
// out; a sheet of one face chosen from them says nothing of the others.
TEST(FontviewSheet, ShowsTheFirstHundredFacesOfAFileOfMore)
{
    // Both files hold 150 of their kind, yet the numbers left out differ. In the file of instances
    // the face itself takes one of the hundred places, as it does in TprVariable.ttf, so 99
    // instances fit and 51 are left out, against 50 faces of the collection.
    const struct {
        const char *file;
        long leftOut;
    } cases[] = {{"TprManyFaces.ttc", 150 - 100}, {"TprManyInstances.ttf", 150 - 99}};
    for (const auto &c : cases) {
        QString error;
        const std::unique_ptr<FontFaces> faces = FontFaces::open(spare(c.file), &error);
        ASSERT_TRUE(faces) << error.toStdString();
        EXPECT_EQ(faces->faces().size(), FontFaces::kMostFaces) << c.file;
        EXPECT_EQ(faces->leftOut(), c.leftOut) << c.file;
        const QStringList all = texts(SampleSheet(*faces, spare(c.file)).layout(600));
        EXPECT_EQ(
            all.first(),
            QStringLiteral("The sheet shows the first 100 faces of the file and leaves out %1 more.").arg(c.leftOut));
        // Index 99 is the last face read, as indexes start at 0. A sheet of that one face has 10
        // samples, and its first line is the face's name where the full sheet has the notice.
        EXPECT_EQ(samples(SampleSheet(*faces, spare(c.file), {99}).layout(600)), 4 + 6);
        EXPECT_EQ(texts(SampleSheet(*faces, spare(c.file), {99}).layout(600)).first(), faces->faces().at(99).fullName);
    }
}

// A bitmap font is drawn from its strikes, at their sizes alone.
TEST(FontviewSheet, DrawsABitmapFontAtItsStrikes)
{
    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprBitmap.bdf"), &error);
    ASSERT_TRUE(faces) << error.toStdString();
    EXPECT_FALSE(faces->drawsAtAnySize(0));
    EXPECT_EQ(faces->strikes(0), QList<int>{8});
    const GlyphDrawing letters = faces->textDrawing(0, QStringLiteral("ab"), 8);
    // The second box starts at 8 and is 7 wide, which gives the width of 15. Heights above the
    // baseline are negative: the top is at -7 and the bottom at 0.
    EXPECT_EQ(letters.boundingRect(), QRectF(0, -7, 15, 7)) << "two boxes of 7 x 7 pixels, 8 apart, on the baseline";
    EXPECT_TRUE(faces->textDrawing(0, QStringLiteral("ab"), 12).isEmpty()) << "no strike of 12 pixels";
    const QList<SampleSheet::Line> lines = SampleSheet(*faces, fixture("TprBitmap.bdf")).layout(600);
    EXPECT_EQ(samples(lines), 4 + 1) << "alphabet, capitals, digits and punctuation, and its one size";
    EXPECT_TRUE(texts(lines).contains(QStringLiteral("8")));
}

// The viewer opens on the face chosen: shown first, or alone on paper.
TEST(FontviewSheet, ShowsTheFacesItIsGiven)
{
    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprCollection.ttc"), &error);
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->find(QStringLiteral("Tpr Collection Two")), 1);
    EXPECT_EQ(faces->find(QStringLiteral("Tpr Collection Three")), -1);
    // The list of indexes sets both the choice and the order of the faces; an empty list means all
    // of them in the order of the file.
    const struct {
        QList<int> shown;
        QStringList names;
    } cases[] = {
        {{1, 0}, {"Tpr Collection Two", "Tpr Collection One"}},
        {{1}, {"Tpr Collection Two"}},
        {{}, {"Tpr Collection One", "Tpr Collection Two"}},
    };
    for (const auto &c : cases) {
        QStringList names = texts(SampleSheet(*faces, fixture("TprCollection.ttc"), c.shown).layout(600));
        // Leaves just the faces' names. The line with the path also drops out, as it starts with
        // "File: ".
        names.removeIf([](const QString &text) { return !text.startsWith(QStringLiteral("Tpr Collection")); });
        EXPECT_EQ(names, c.names);
    }
}

// Without a printer (as here) the sheet becomes a PDF file in the documents folder, under a name
// that nothing had: control characters become visible signs, a long name is cut to what the file
// system takes, and a name that something has, even a link that leads nowhere, gets the next
// number. The window stays narrower than the screen whatever the name.
TEST(FontviewPrinting, TwoEntersPrintTheSheetToAFileOfAFreeName)
{
    QTemporaryDir documents;
    // Nothing is ever made at this path. A link to it therefore dangles, and a program that wrote
    // through the link would create the file, which the check after printing would see.
    const QString nowhere = documents.filePath(QStringLiteral("nowhere.pdf"));
    const auto plantLink = [&](const QString &at) { return QFile::link(nowhere, at); };
    const auto plantFile = [](const QString &at) { return TestEnvironment::writeFile(at, "mine"); };
    // Each of the 200 letters takes two bytes in UTF-8. The expected name keeps 125 characters: 3
    // + 122 * 2 = 247 bytes, and with 3 for the ellipsis and 4 for ".pdf" it comes to 254. One
    // letter more would pass the usual limit of 255 bytes.
    const QString longName = QStringLiteral("Tpr") + QString(200, u'\u00DC');
    const struct {
        QString fullName;
        std::function<bool(const QString &)> plant; // puts something at the name first
        QString written;
    } cases[] = {
        {QStringLiteral("Tpr Sans"), nullptr, QStringLiteral("Tpr Sans.pdf")},
        {QStringLiteral("Tpr\nLine\tBreak"), nullptr, QStringLiteral("Tpr\u240ALine\u2409Break.pdf")},
        {longName, nullptr, longName.left(125) + QStringLiteral("\u2026.pdf")},
        {QStringLiteral("Tpr Link"), plantLink, QStringLiteral("Tpr Link (2).pdf")},
        {QStringLiteral("Tpr File"), plantFile, QStringLiteral("Tpr File (2).pdf")},
    };
    // Sends the PDF files to the temporary folder. It has to be set before the first window prints
    // and stay set until pdfPath() is checked at the end, which expects the same folder.
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(documents.path()));
    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprSans-Regular.ttf"), &error);
    ASSERT_TRUE(faces);
    const SampleSheet sheet(*faces, fixture("TprSans-Regular.ttf"));
    for (const auto &c : cases) {
        if (c.plant) {
            ASSERT_TRUE(c.plant(documents.filePath(c.fullName + QStringLiteral(".pdf"))));
        }
        PrintWindow window(sheet, c.fullName);
        window.show();
        // The window must be on screen before keys are sent and its screen is asked for.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const int screenWidth = window.screen()->availableGeometry().width();
        EXPECT_LE(window.minimumSizeHint().width(), screenWidth) << "asking";
        QTest::keyClick(&window, Qt::Key_Return);
        // The first Enter may have moved the focus, so the second goes to the widget that has it
        // now, or to the window if none has.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Return);
        EXPECT_LE(window.minimumSizeHint().width(), screenWidth) << "telling";
        const QString pdf = documents.filePath(c.written);
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(written.read(5) == "%PDF-");
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << "the link was not followed";
        bool told = false;
        // Compares the last 12 characters alone, so a label may put a folder or other words before
        // the name; "Tpr Sans.pdf" is just 12 long. Hidden labels do not count, as the user cannot
        // read them.
        for (const QLabel *label : window.findChildren<QLabel *>())
            told = told || (label->isVisible() && label->text().endsWith(c.written.right(12)));
        EXPECT_TRUE(told) << "the window says where the sheet went";
    }
    EXPECT_EQ(PrintWindow::pdfPath(QStringLiteral("Tpr/Sans")), documents.filePath(QStringLiteral("Tpr-Sans.pdf")))
        << "a slash in a name does not make a folder";
    qunsetenv("XDG_DOCUMENTS_DIR");
}

} // namespace
