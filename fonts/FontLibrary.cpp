// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontLibrary.h"

#include "core/text/NameComparison.h"
#include "fonts/BackgroundMeasuring.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontCatalogue.h"

FontLibrary::FontLibrary(const FaceSource &faces, const FontFiles &fontFiles, QObject *parent)
    : QObject(parent), m_faces(faces), m_fontFiles(fontFiles)
{
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::build()
{
    const InstalledFaces installed = m_faces.installedFaces();
    FFontList = FontCatalogue::build(installed.faceNames, NameComparison());
    m_regularFonts = installed.regularFonts;
    m_renderer.reset();
}

void FontLibrary::followInstalledFonts()
{
    if (!m_faces.bringUpToDate())
        return;
    m_regularFonts = m_faces.installedFaces().regularFonts;
    m_renderer.reset();
    emit installedFontsChanged();
}

bool FontLibrary::waitsForMeasures(const QString &face)
{
    return m_measuringUnderway && !renderer().isMeasured(face);
}

FaceRenderer &FontLibrary::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<FaceRenderer>(m_regularFonts, m_fontFiles);
    return *m_renderer;
}

void FontLibrary::measureWith(BackgroundMeasuring &measuring)
{
    connect(&measuring, &BackgroundMeasuring::measured, this, &FontLibrary::takeMeasures);
    connect(&measuring, &BackgroundMeasuring::finished, this, [this] { setMeasuringUnderway(false); });
    const auto measureAll = [this, &measuring] {
        setMeasuringUnderway(true);
        measuring.start(FFontList, m_regularFonts);
    };
    connect(this, &FontLibrary::installedFontsChanged, &measuring, measureAll);
    measureAll();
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
