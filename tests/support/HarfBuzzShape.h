// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TextShaper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// HarfBuzz's own shaping of text in the font file's first face, as its hb-shape command prints it
// at the font's design units: the glyphs in visual order, each placed after the advances of those
// before it. Empty where the command cannot be run.
inline QList<PlacedGlyph> harfBuzzShape(const QString &font, const QString &text)
{
    // The text goes as code points, which no locale's encoding of the command line can change.
    QStringList unicodes;
    for (const char32_t c : text.toUcs4())
        unicodes.append(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')));
    QProcess shape;
    shape.start(QStringLiteral("hb-shape"),
                {QStringLiteral("--output-format=json"), QStringLiteral("--no-glyph-names"),
                 QStringLiteral("--font-funcs=ot"), QStringLiteral("--unicodes=") + unicodes.join(u','), font});
    if (!shape.waitForFinished() || shape.exitCode() != 0)
        return {};
    QList<PlacedGlyph> glyphs;
    double pen = 0;
    for (const QJsonValue value : QJsonDocument::fromJson(shape.readAllStandardOutput()).array()) {
        const QJsonObject glyph = value.toObject();
        glyphs.append(PlacedGlyph{unsigned(glyph[u"g"].toInt()), pen + glyph[u"dx"].toDouble(), glyph[u"dy"].toDouble(),
                                  glyph[u"ax"].toDouble(), glyph[u"cl"].toInteger()});
        pen += glyph[u"ax"].toDouble();
    }
    return glyphs;
}
