#pragma once

#include "core/FaceSource.h"

#include <QCache>
#include <QHash>
#include <QRawFont>

class FaceMetrics;
class QPainter;

// Measures and draws text in the face it names, straight from the face's font file. Qt's own way
// to a font by family name matches it against the whole collection for every new face, which
// costs seconds for a list of thousands of faces; a font file is opened in about a millisecond,
// and its height metrics are read in a tenth of that. Faces without a usable file go the
// family-name way.
class FaceRenderer
{
public:
    FaceRenderer(QHash<QString, FontFile> files, const FaceMetrics &metrics);

    // The height of text in face at pixelSize, as QFontMetrics::height() gives it, at most
    // FontSize::maxTextHeight().
    int textHeight(const QString &face, int pixelSize);
    // The width of face's own name, with its control characters made visible, in face at pixelSize.
    int nameWidth(const QString &face, int pixelSize);
    // Draws face's own name, with its control characters made visible, in face at pixelSize with
    // its top-left corner at topLeft, on an opaque background of the painter's brush, and nothing
    // outside the name's box. A name wider than maxWidth is cut short there with an ellipsis.
    void drawName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, int maxWidth);

private:
    struct Key {
        QString face;
        int pixelSize;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.face, key.pixelSize); }

    template <typename FromFile, typename Otherwise>
    int metric(QHash<Key, int> &cache, const QString &face, int pixelSize, FromFile fromFile, Otherwise otherwise);

    // The face's font at pixelSize, or an invalid raw font when the face has no usable file.
    QRawFont rawFont(const QString &face, int pixelSize);
    void drawRawName(QPainter &painter, QPoint topLeft, const QRawFont &raw, const QString &name, int height,
                     int maxWidth);
    void drawFamilyName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, const QString &name,
                        int height, int maxWidth);

    QHash<QString, FontFile> m_files;
    const FaceMetrics &m_metrics;
    QCache<Key, QRawFont> m_fonts; // the faces drawn lately, by the kilobytes of their files
    QHash<Key, int> m_heights;
    QHash<Key, int> m_nameWidths;
};
