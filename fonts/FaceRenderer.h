// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"
#include "core/fonts/FontFiles.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>

#include <functional>
#include <optional>

class QPainter;

// A name drawn from its face's file: its coverage, drawn in the pen's colour, and its colour
// glyphs, null where it has none.
struct DrawnName {
    QImage coverage;
    QImage colour;
};

// Measures and draws face names in their own faces, straight from the faces' font files. Qt's
// own way to a font by family name matches it against the whole collection for every new face,
// which makes each new row cost more the more fonts are installed; a font file's face opens in a
// fraction of a millisecond whatever the collection. A face is measured once, in its design units,
// for every size; faces without a usable file go the family-name way.
//
// A face shows its own name, with its control characters made visible. The characters it has no
// glyphs for are drawn in a stand-in font, the font of the list or the menu, at the same size and
// on the same baseline, so that no name shows as a row of missing-glyph boxes; a face that has
// none of its name's letters shows a few characters of its own script after the name.
class FaceRenderer
{
public:
    // files holds each face name's font file; fontFiles reads them; faces lends the faces that
    // have no usable file to the toolkit.
    FaceRenderer(QHash<QString, FontFile> files, const FontFiles &fontFiles, const FaceSource &faces);

    // The size of what face shows for its name at pixelSize, with standIn's family for the
    // characters it lacks. The height is the taller of the face's text height, as
    // QFontMetrics::height() gives it, and the stand-in's where the face needs it, at most
    // FontSize::maxTextHeight().
    QSize nameSize(const QString &face, int pixelSize, const QFont &standIn);
    // Draws what face shows for its name at pixelSize with its top-left corner at topLeft, in the
    // painter's pen colour on an opaque background of its brush, and nothing outside its box. A
    // name wider than maxWidth is cut short there with an ellipsis. The faces whose file was found
    // rewritten since are measured and drawn anew.
    void drawName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, int maxWidth,
                  const QFont &standIn);
    // The text that face shows for its name: the name with its control characters made visible,
    // and the sample of its own script where it has one.
    QString shownName(const QString &face);

    // Other text than the name, measured and drawn in face as its name is (nameSize(), drawName()),
    // with the face's sample of its script after text that has none of its letters. The measures of
    // the last text asked for are kept, for every face.
    QSize textSize(const QString &face, const QString &text, int pixelSize, const QFont &standIn);
    void drawText(QPainter &painter, QPoint topLeft, const QString &face, const QString &text, int pixelSize,
                  int maxWidth, const QFont &standIn);
    // The height of a line of other text than the name in face at pixelSize, from the face's own
    // measures, without measuring the text: lacking tells whether the face lacks some of the text's
    // characters, which the stand-in then draws on the same baseline.
    int textHeight(const QString &face, bool lacking, int pixelSize, const QFont &standIn);

    // Takes the faces' files as they are now: the faces whose file changed, or that have none any
    // more, or whose file was found rewritten since, are measured and drawn anew.
    void followFiles(const QHash<QString, FontFile> &files);
    // Takes the measures of faces measured elsewhere.
    void addMeasures(const FaceMeasures &measures);
    // Measures at most count of the names taken since that show partly in a stand-in, at
    // pixelSize with standIn's family, so that nameSize() knows them; whether any are left. A
    // menu that measures all its names as it opens does this ahead, while the program waits.
    bool measureAhead(int pixelSize, const QFont &standIn, int count);
    bool isMeasured(const QString &face) const { return m_measures.contains(face); }
    // Gives back the memory of the names drawn so far; the measures stay.
    void release();

private:
    struct Key {
        QString face;
        int pixelSize;
        int maxWidth;
        QString standIn; // the stand-in font's key
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.face, key.pixelSize, key.maxWidth, key.standIn);
    }
    // The face's measures, measured at its first use.
    const std::optional<DesignMetrics> &measures(const QString &face);
    // The face's measures of the last text asked for, measured at its first use.
    const std::optional<DesignMetrics> &textMeasures(const QString &face, const QString &text);
    // The face's name drawn from its file, or nullptr.
    const DrawnName *nameImage(const QString &face, int pixelSize, int maxWidth, const QFont &standIn);
    // The measured text drawn from the face's file into cache, or nullptr where it has no file.
    const DrawnName *lineImage(QCache<Key, DrawnName> &cache, const std::optional<DesignMetrics> &designed,
                               const QString &measured, const QString &face, int pixelSize, int maxWidth,
                               const QFont &standIn);
    // Draws a line of height drawn, or shown in the face's font by its family name where drawn is nullptr.
    void paintLine(QPainter &painter, QPoint topLeft, const DrawnName *drawn, const QString &face, const QString &shown,
                   int pixelSize, int height, int maxWidth);
    const QString &keyOf(const QFont &standIn);
    void forgetRewrittenFiles();
    // Drops what is measured and drawn of the faces for which changed is true.
    void forget(const std::function<bool(const QString &face)> &changed);
    // The face's font by its family name, which Qt's database is given.
    QFont familyFont(const QString &face, int pixelSize) const;
    QSize familyNameSize(const QString &face, int pixelSize);
    QSize familyTextSize(const QString &face, const QString &text, int pixelSize) const;
    void drawFamilyText(QPainter &painter, QPoint topLeft, const QString &face, const QString &text, int pixelSize,
                        int height, int maxWidth);

    QHash<QString, FontFile> m_files;
    const FontFiles &m_fontFiles;
    const FaceSource &m_faces;
    FaceMeasures m_measures;
    QCache<Key, DrawnName> m_names;      // the names drawn lately, by their bytes
    QString m_measuredText;              // the other text than the names last asked for
    FaceMeasures m_textMeasures;         // the faces' measures of it
    QCache<Key, DrawnName> m_texts;      // it drawn lately, by its bytes
    QHash<Key, QSize> m_familyNameSizes; // of faces drawn the family-name way, by face and size
    QHash<Key, QSize> m_mixedNameSizes;  // of faces drawn partly in a stand-in, by face, size and stand-in
    // The widths of the pieces of names drawn in a stand-in, by the stand-in's key, a NUL and the
    // piece: most are words that many names share ("Noto", "Sans"), and Qt's text layout of each
    // took most of QuickView's first opening.
    QHash<QString, int> m_standInWidths;
    QStringList m_mixedAhead; // faces taken with measures that show partly in a stand-in
    QFont m_keyedFont;        // the stand-in whose key is the one below
    QString m_keyedFontKey;
};
