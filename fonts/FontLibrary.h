// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"
#include "core/fonts/FontFiles.h"

#include <QObject>
#include <QStringList>

#include <memory>

class BackgroundMeasuring;
class FaceRenderer;

// The installed font families as the program lists them, and what it knows of their faces: the
// catalogue of face names, the font file that each face name stands for, the faces' measures
// while they are being measured elsewhere and after, and the renderer that draws the faces' names.
// The font list and QuickView read it through one model; the background measuring gets a copy of
// the faces' files.
//
// Made and used on the GUI thread only.
class FontLibrary : public QObject
{
    Q_OBJECT
public:
    // faces lists the installed fonts; fontFiles measures and draws from their files.
    FontLibrary(const FaceSource &faces, const FontFiles &fontFiles, QObject *parent = nullptr);
    ~FontLibrary() override;

    // Builds the catalogue, and finds each face's file, from the fonts installed now.
    void build();
    // The catalogue: the face names in catalogue order.
    const QStringList &fontList() const { return FFontList; }
    // For every face name, the file of its most regular font.
    const QHash<QString, FontFile> &regularFonts() const { return m_regularFonts; }

    // Catches up with fonts installed or removed since the last look: the catalogue stays as it
    // was built, but every face is drawn from the file it has now and measured again.
    void followInstalledFonts();

    // Whether face is still to be measured elsewhere; it is then given an estimated size rather
    // than measured from its file here, which for thousands of faces would keep the list or the
    // menu from showing for seconds.
    bool waitsForMeasures(const QString &face);
    // Measures and draws the faces' names, made when it is first needed.
    FaceRenderer &renderer();

    // Has measuring measure every face now, and again whenever the installed fonts change, and
    // takes its measures.
    void measureWith(BackgroundMeasuring &measuring);
    // Faces are being measured elsewhere now, or the measuring ended.
    void setMeasuringUnderway(bool underway);
    // Takes faces measured elsewhere, so that drawing them needs no file read.
    void takeMeasures(const FaceMeasures &measures);
    // Gives back the memory of the names drawn so far.
    void release();

signals:
    // The installed fonts changed: every face is to be measured again.
    void installedFontsChanged();
    // The faces being measured elsewhere are all measured now.
    void measuringFinished();

private:
    const FaceSource &m_faces;
    const FontFiles &m_fontFiles;
    QStringList FFontList;
    QHash<QString, FontFile> m_regularFonts;
    std::unique_ptr<FaceRenderer> m_renderer;
    bool m_measuringUnderway = false;
};
