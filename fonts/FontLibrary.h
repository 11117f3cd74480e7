// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"
#include "core/fonts/FontFiles.h"
#include "fonts/CatalogueRebuild.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class BackgroundMeasuring;
class FaceRenderer;

// The installed font families as the program lists them, and what it knows of their faces: the
// catalogue of face names, the font file that each face name stands for, the faces' measures
// while they are being measured elsewhere and after, and the renderer that draws the faces' names.
// The font list and QuickView read it through one model; the background measuring gets a copy of
// the faces' files.
//
// The catalogue follows the installed fonts: a change of the font folders or of fontconfig's
// configuration, which the system's file notifications tell, has it built anew in the background
// and swapped in once built.
//
// Made and used on the GUI thread only.
class FontLibrary : public QObject
{
    Q_OBJECT
public:
    // faces lists the installed fonts; fontFiles measures and draws from their files.
    FontLibrary(const FaceSource &faces, const FontFiles &fontFiles, QObject *parent = nullptr);
    ~FontLibrary() override;

    // Starts building the catalogue, and finding each face's file, from the fonts installed now,
    // on the rebuild's thread, and follows the installed fonts from then on. The catalogue is
    // empty until it is swapped in (catalogueChanged).
    void build();
    // Whether a catalogue was swapped in.
    bool hasCatalogue() const { return m_hasCatalogue; }
    // The catalogue: the face names in catalogue order.
    const QStringList &fontList() const { return FFontList; }
    // Reads font files on the GUI thread.
    const FontFiles &fontFiles() const { return m_fontFiles; }
    // For every face name, the file of its most regular font.
    const QHash<QString, FontFile> &regularFonts() const { return m_regularFonts; }

    // Looks, in the background, whether fonts were installed or removed since the last look, for a
    // change that no notification told; a catalogue built anew is swapped in when it is there.
    void followInstalledFonts();
    // Brings the installed fonts up to date at once, for a page that asks them itself, and then
    // the catalogue in the background.
    void followInstalledFontsNow();
    // While held, a catalogue built anew waits, so that a menu that shows the catalogue's rows
    // keeps them; it is swapped in when the hold ends.
    void holdSwaps(bool held);

    // Whether face is still to be measured elsewhere; it is then given an estimated size rather
    // than measured from its file here, which for thousands of faces would keep the list or the
    // menu from showing for seconds.
    bool waitsForMeasures(const QString &face);
    // Measures and draws the faces' names, made when it is first needed.
    FaceRenderer &renderer();

    // Has measuring measure every face now, and the new faces of every catalogue swapped in, and
    // takes its measures.
    void measureWith(BackgroundMeasuring &measuring);
    // Faces are being measured elsewhere now, or the measuring ended.
    void setMeasuringUnderway(bool underway);
    // Takes faces measured elsewhere, so that drawing them needs no file read.
    void takeMeasures(const FaceMeasures &measures);
    // Gives back the memory of the names drawn so far.
    void release();

signals:
    // The catalogue is about to be replaced, and has been: its readers look at it again.
    void catalogueAboutToChange();
    void catalogueChanged();
    // The faces being measured elsewhere are all measured now.
    void measuringFinished();

private:
    void swapIn(const Catalogue &catalogue);
    void measureUnmeasured();
    // Watches the font folders and configuration files; whether it watches one it did not before.
    bool watch();
    void watchNewFolders(const QString &path);

    const FaceSource &m_faces;
    const FontFiles &m_fontFiles;
    QStringList FFontList;
    QHash<QString, FontFile> m_regularFonts;
    std::unique_ptr<FaceRenderer> m_renderer;
    BackgroundMeasuring *m_measuring = nullptr;
    bool m_measuringUnderway = false;
    bool m_hasCatalogue = false;
    CatalogueRebuild m_rebuild{m_faces};
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a burst of changes (a package of fonts installed) gives one look, after it
    bool m_swapsHeld = false;
    std::optional<Catalogue> m_waiting; // built while swaps were held
};
