// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontLibrary.h"

#include "fonts/BackgroundMeasuring.h"
#include "fonts/FaceRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// How long the font folders stay still before the program looks at them: a package that installs
// hundreds of fonts writes them one after the other, a few milliseconds apart.
constexpr int kSettleMs = 300;

// A path that is not there (the user's fonts folder before the first font is installed) is
// watched through the nearest folder above it that is, whose change tells its coming.
QString watchablePath(QString path)
{
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return {};
        path = parent;
    }
    return path;
}

// A face source that cannot tell what its fonts cover says that no font covers anything.
class NoCoverage : public FaceCoverage
{
public:
    bool hasCharacters(const QString &, const QList<char32_t> &) const override { return false; }
    bool coversLanguages(const QString &, const QStringList &) const override { return false; }
};

} // namespace

FontLibrary::FontLibrary(const FaceSource &faces, const FontFiles &fontFiles, QObject *parent)
    : QObject(parent), m_faces(faces), m_fontFiles(fontFiles)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FontLibrary::watchNewFolders);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &FontLibrary::followInstalledFonts);
    connect(&m_rebuild, &CatalogueRebuild::built, this, [this](const Catalogue &catalogue) {
        if (m_swapsHeld)
            m_waiting = catalogue;
        else
            swapIn(catalogue);
    });
    // New folders come to be watched, and configuration files written anew by renaming again; a
    // change in a folder before its watch began is found by one more look.
    connect(&m_rebuild, &CatalogueRebuild::looked, this, [this] {
        if (watch())
            followInstalledFonts();
    });
}

FontLibrary::~FontLibrary() = default;

const FaceCoverage &FontLibrary::coverage() const
{
    static const NoCoverage none;
    return m_coverage ? *m_coverage : none;
}

// With thousands of fonts, fontconfig's listing and the sort take a second of the processor: the
// program answers its user meanwhile.
void FontLibrary::build()
{
    m_rebuild.start(true);
    watch();
}

bool FontLibrary::watch()
{
    QSet<QString> wanted;
    for (const QStringList &paths : {m_faces.fontFolders(), m_faces.configurationFiles()}) {
        for (const QString &path : paths) {
            if (const QString watchable = watchablePath(path); !watchable.isEmpty())
                wanted.insert(watchable);
        }
    }
    const QStringList watched = m_watcher.directories() + m_watcher.files();
    QStringList gone;
    for (const QString &path : watched) {
        if (!wanted.remove(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    if (!wanted.isEmpty())
        m_watcher.addPaths(wanted.values());
    return !wanted.isEmpty();
}

// A folder made in a watched one (a package's fonts) is watched at once: the files that come into
// it keep the look waiting until they are all there.
void FontLibrary::watchNewFolders(const QString &path)
{
    const QStringList watched = m_watcher.directories();
    QStringList added;
    for (const QFileInfo &entry : QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!watched.contains(entry.filePath()))
            added.append(entry.filePath());
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void FontLibrary::followInstalledFonts()
{
    m_settle.stop();
    m_rebuild.start();
}

void FontLibrary::followInstalledFontsNow()
{
    m_settle.stop();
    m_rebuild.start(m_faces.bringUpToDate());
}

void FontLibrary::holdSwaps(bool held)
{
    m_swapsHeld = held;
    if (!held && m_waiting)
        swapIn(*std::exchange(m_waiting, std::nullopt));
}

// The faces whose file stayed keep their measures; the others, and the new ones, are measured.
void FontLibrary::swapIn(const Catalogue &catalogue)
{
    emit catalogueAboutToChange();
    FFontList = catalogue.fontList;
    m_regularFonts = catalogue.regularFonts;
    m_coverage = catalogue.coverage;
    m_hasCatalogue = true;
    if (m_renderer)
        m_renderer->followFiles(m_regularFonts);
    emit catalogueChanged();
    measureUnmeasured();
}

bool FontLibrary::waitsForMeasures(const QString &face)
{
    return m_measuringUnderway && !renderer().isMeasured(face);
}

FaceRenderer &FontLibrary::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<FaceRenderer>(m_regularFonts, m_fontFiles, m_faces);
    return *m_renderer;
}

void FontLibrary::measureWith(BackgroundMeasuring &measuring)
{
    m_measuring = &measuring;
    connect(&measuring, &BackgroundMeasuring::measured, this, &FontLibrary::takeMeasures);
    connect(&measuring, &BackgroundMeasuring::finished, this, [this] { setMeasuringUnderway(false); });
    measureUnmeasured();
}

// A run under way is stopped: what it had not measured yet is measured in this one. Before the
// first catalogue there is nothing to measure, and a run over no faces would empty the cache file.
void FontLibrary::measureUnmeasured()
{
    if (!m_measuring || !m_hasCatalogue)
        return;
    QStringList faces;
    for (const QString &face : std::as_const(FFontList)) {
        if (!renderer().isMeasured(face))
            faces.append(face);
    }
    setMeasuringUnderway(true);
    m_measuring->start(faces, m_regularFonts, faces.size() == FFontList.size());
}

void FontLibrary::setMeasuringUnderway(bool underway)
{
    const bool finished = m_measuringUnderway && !underway;
    m_measuringUnderway = underway;
    if (finished)
        emit measuringFinished();
}

void FontLibrary::takeMeasures(const FaceMeasures &measures)
{
    renderer().addMeasures(measures);
}

void FontLibrary::release()
{
    if (m_renderer)
        m_renderer->release();
}
