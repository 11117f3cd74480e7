// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/FontFaces.h"
#include "fontview/PrintWindow.h"
#include "fontview/SampleSheet.h"
#include "platform/FreeTypeFontFiles.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
    const struct {
        const char *file;
        QStringList names;
        bool outlines;
    } cases[] = {
        {"TprSans-Regular.ttf", {"Tpr Sans"}, true},
        {"TprCollection.ttc", {"Tpr Collection One", "Tpr Collection Two"}, true},
        {"TprVariable.ttf", {"Tpr Variable", "Tpr Variable Light", "Tpr Variable Bold"}, true},
        {"TprBitmap.bdf", {"Tpr Bitmap Regular"}, false},
    };
    for (const auto &c : cases) {
        QString error;
        const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture(c.file), &error);
        ASSERT_TRUE(faces) << c.file << ": " << error.toStdString();
        EXPECT_EQ(fullNames(*faces), c.names) << c.file;
        EXPECT_EQ(faces->hasOutlines(0), c.outlines) << c.file;
    }
}

// fontview's sheet and Typorama's list take a face's letters by one rule.
TEST(FontviewFaces, AFaceWithoutLatinLettersShowsLettersOfItsOwnScript)
{
    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprGreekOnly.ttf"), &error);
    ASSERT_TRUE(faces);
    const QString sample = faces->scriptSample(0, 10);
    EXPECT_TRUE(sample.startsWith(QStringLiteral("αβγ"))) << sample.toStdString();
    EXPECT_EQ(sample,
              FreeTypeFontFiles().measure({fixture("TprGreekOnly.ttf"), 0}, QStringLiteral("Tpr Greek Only"))->sample);
}

TEST(FontviewFaces, NamesTheFaultOfAFileItCannotShow)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("notes.ttf"));
    ASSERT_TRUE(TestEnvironment::writeFile(text, "These are not the glyphs you are looking for.\n"));
    const QString empty = folder.filePath(QStringLiteral("empty.ttf"));
    ASSERT_TRUE(TestEnvironment::writeFile(empty, {}));
    const QString noFaces = folder.filePath(QStringLiteral("none.ttc"));
    ASSERT_TRUE(
        TestEnvironment::writeFile(noFaces, QByteArray("ttcf\0\1\0\0\0\0\0\0", 12))); // a collection of no fonts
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
        samples += line.glyphs.isEmpty() ? 0 : 1;
        EXPECT_LE(line.rect.right(), 500) << "nothing reaches past the sheet's edge";
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Tpr Collection One")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tpr Collection Two")));
    EXPECT_TRUE(texts.contains(QStringLiteral("File: ") + fixture("TprCollection.ttc")));
    EXPECT_EQ(samples, 2 * (4 + 6)) << "alphabet, capitals, digits and punctuation, and six sizes, for each face";
}

// Without a printer (as here) the sheet becomes a PDF file in the documents folder.
TEST(FontviewPrinting, TwoEntersPrintTheSheet)
{
    QTemporaryDir documents;
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(documents.path()));
    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprSans-Regular.ttf"), &error);
    ASSERT_TRUE(faces);
    const SampleSheet sheet(*faces, fixture("TprSans-Regular.ttf"));
    PrintWindow window(sheet, QStringLiteral("Tpr Sans"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Return);
    EXPECT_EQ(PrintWindow::pdfPath(QStringLiteral("Tpr/Sans")), documents.filePath(QStringLiteral("Tpr-Sans.pdf")))
        << "a slash in a name does not make a folder";
    qunsetenv("XDG_DOCUMENTS_DIR");
    const QString pdf = documents.filePath(QStringLiteral("Tpr Sans.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    bool told = false;
    for (const QLabel *label : window.findChildren<QLabel *>())
        told = told || (label->isVisible() && label->text().contains(pdf));
    EXPECT_TRUE(told) << "the window says where the sheet went";
}

} // namespace
