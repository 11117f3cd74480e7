// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/CatalogueRebuild.h"

#include "core/text/NameComparison.h"
#include "fonts/FontCatalogue.h"

// Looks for font changes on a worker thread and hands the GUI thread an outcome that is empty when
// there is nothing new. start() launches the thread, run() fills the outbox before it wakes the
// GUI thread, and takeOutcome() joins the thread, emits the signals and begins a look asked for
// meanwhile. One run is under way at a time, so the outbox needs room for a single outcome.
CatalogueRebuild::CatalogueRebuild(const FaceSource &faces, QObject *parent) : QObject(parent), m_faces(faces)
{
    connect(&m_wakeUp, &WakeUp::woken, this, &CatalogueRebuild::takeOutcome);
}

CatalogueRebuild::~CatalogueRebuild() = default; // the thread is joined before the rest goes

// Without a WakeUp (the process is out of file descriptors) the catalogue stays as it is.
void CatalogueRebuild::start(bool changed)
{
    if (m_running) {
        m_again = true;
        // Requests merge into one further look, and a known change among them is not lost to a
        // later request without one.
        m_againChanged = m_againChanged || changed;
        return;
    }
    if (!m_wakeUp.isValid())
        return;
    m_running = true;
    m_thread = std::jthread([this, changed] { run(changed); });
}

void CatalogueRebuild::run(bool changed)
{
    std::optional<Catalogue> catalogue;
    // The look stands first in the condition, so that it is also made when changed already calls
    // for a build.
    if (m_faces.bringUpToDate() || changed) {
        InstalledFaces installed = m_faces.installedFaces();
        catalogue =
            Catalogue{FontCatalogue::build(installed.faceNames, NameComparison()), std::move(installed.regularFonts)};
    }
    {
        const std::lock_guard lock(m_outboxMutex);
        m_outbox = std::move(catalogue);
    }
    m_wakeUp.wake();
}

void CatalogueRebuild::takeOutcome()
{
    m_thread.join();
    // Cleared before the signals, so a receiver that calls start() gets a run at once; a look
    // still due then queues behind that run.
    m_running = false;
    std::optional<Catalogue> catalogue;
    {
        const std::lock_guard lock(m_outboxMutex);
        catalogue.swap(m_outbox);
    }
    if (catalogue)
        emit built(*catalogue);
    emit looked();
    if (std::exchange(m_again, false))
        start(std::exchange(m_againChanged, false));
}
