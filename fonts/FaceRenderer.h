// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"
#include "core/fonts/FontFiles.h"

#include <QCache>
#include <QHash>
#include <QImage>

#include <optional>

class QPainter;

// Measures and draws face names in their own faces, straight from the faces' font files. Qt's
// own way to a font by family name matches it against the whole collection for every new face,
// which makes each new row cost more the more fonts are installed; a font file's face opens in a
// fraction of a millisecond whatever the collection. A face is measured once, in its design units,
// for every size; faces without a usable file go the family-name way.
class FaceRenderer
{
public:
    // files holds each face name's font file; fontFiles reads them.
    FaceRenderer(QHash<QString, FontFile> files, const FontFiles &fontFiles);

    // The height of text in face at pixelSize, as QFontMetrics::height() gives it, at most
    // FontSize::maxTextHeight().
    int textHeight(const QString &face, int pixelSize);
    // The width of face's own name, with its control characters made visible, in face at pixelSize.
    int nameWidth(const QString &face, int pixelSize);
    // Draws face's own name, with its control characters made visible, in face at pixelSize with
    // its top-left corner at topLeft, in the painter's pen colour on an opaque background of its
    // brush, and nothing outside the name's box. A name wider than maxWidth is cut short there with
    // an ellipsis.
    void drawName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, int maxWidth);

    // Takes the measures of faces measured elsewhere.
    void addMeasures(const FaceMeasures &measures);
    bool isMeasured(const QString &face) const { return m_measures.contains(face); }
    // Gives back the memory of the names drawn so far; the measures stay.
    void release();

private:
    struct Key {
        QString face;
        int pixelSize;
        int maxWidth;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.face, key.pixelSize, key.maxWidth); }

    // The face's measures, measured at its first use.
    const std::optional<DesignMetrics> &measures(const QString &face);
    // The face's name drawn from its file as a coverage image, or nullptr.
    const QImage *nameImage(const QString &face, int pixelSize, int height, int maxWidth);
    void drawFamilyName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, const QString &name,
                        int height, int maxWidth);

    QHash<QString, FontFile> m_files;
    const FontFiles &m_fontFiles;
    FaceMeasures m_measures;
    QCache<Key, QImage> m_names;     // the names drawn lately, by their bytes
    QHash<Key, int> m_familyHeights; // of faces drawn the family-name way, by face and size
    QHash<Key, int> m_familyNameWidths;
};
