// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"
#include "fonts/WakeUp.h"

#include <QObject>
#include <QStringList>

#include <mutex>
#include <optional>
#include <thread>

// The catalogue and each face's regular font file, as the installed fonts give them.
struct Catalogue {
    QStringList fontList;
    QHash<QString, FontFile> regularFonts;
};

// Brings the installed fonts up to date and, when they changed, builds their catalogue anew, on a
// thread of its own: fontconfig reads a folder of new fonts whole, and lists thousands of fonts
// in tens of milliseconds, which the window and the tray menu do not wait for.
//
// Threads: the object lives on the GUI thread, and its signals come there. Its thread asks the
// face source only what it allows on any thread, and hands the catalogue over under a mutex, with
// a WakeUp for the GUI thread.
class CatalogueRebuild : public QObject
{
    Q_OBJECT
public:
    explicit CatalogueRebuild(const FaceSource &faces, QObject *parent = nullptr);
    // Waits for a run under way.
    ~CatalogueRebuild() override;

    // Looks whether the installed fonts changed, and builds the catalogue when they did, or when
    // changed says they did (a look elsewhere found it). Asked for while a run is under way, a look
    // follows that run: the changes it may have missed.
    void start(bool changed = false);

signals:
    // The installed fonts changed: their catalogue.
    void built(const Catalogue &catalogue);
    // A look ended, whether or not it found a change.
    void looked();

private:
    void run(bool changed); // on the rebuild's thread
    void takeOutcome();

    const FaceSource &m_faces;
    WakeUp m_wakeUp;
    std::mutex m_outboxMutex;
    std::optional<Catalogue> m_outbox; // under m_outboxMutex
    bool m_running = false;            // on the GUI thread
    bool m_again = false;              // on the GUI thread: a look is due when the run ends
    bool m_againChanged = false;       // on the GUI thread: and a build
    std::jthread m_thread;
};
