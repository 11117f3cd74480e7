// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/ViewerSession.h"

#include "core/registry/FontsRegistry.h"
#include "core/system/ProgramLauncher.h"
#include "core/system/WindowSystem.h"
#include "viewer/FontFileLookup.h"

using FontFileLookup::NoFontFileMarker;

namespace {

// How long a viewer may take to show its window before the program goes on without it.
constexpr int kViewerStartMs = 10000;

} // namespace

ViewerSession::ViewerSession(const FaceSource &faces, const ProgramLauncher &launcher, const WindowSystem &windows)
    : m_faces(faces), m_launcher(launcher), m_windows(windows)
{
}

bool ViewerSession::lookUp(const QString &face)
{
    FontsRegistry hklm(m_faces);
    m_lookedUpFace = face;
    m_lookedUpFile = FontFileLookup::LookUpFontFile(hklm, m_faces, face.left(255), &m_lookedUpFullName);
    return m_lookedUpFile != NoFontFileMarker;
}

// The wait for the viewer's window blocks, as the viewer is meant to be ready before anything
// else happens; a viewer that shows none in time is not a failure.
bool ViewerSession::start(ViewerCommand::Purpose purpose, const QString &face, quintptr owner, QString *error)
{
    error->clear();
    if (m_lookedUpFace != face || m_lookedUpFile.isNull())
        lookUp(face);
    const QString file = std::exchange(m_lookedUpFile, QString());
    if (file == NoFontFileMarker)
        return false;
    const ViewerCommand command =
        ViewerCommand::make(purpose, ViewerCommand::fontPath(file, FontsFolder), m_lookedUpFullName, owner);
    qint64 process = 0;
    if (const int failure = m_launcher.start(command.program, command.arguments, &process); failure != 0) {
        *error = ProgramLauncher::failureText(failure);
        return false;
    }
    const quintptr viewerWindow = m_windows.waitForWindowOf(process, kViewerStartMs);
    if (purpose == ViewerCommand::Print)
        answerPrintQuestions(viewerWindow);
    return true;
}

// The viewer asks in a window of its own whether to print, then for the printer: two Enter keys
// answer both. They go to the new viewer's window only; without one, nothing is sent.
void ViewerSession::answerPrintQuestions(quintptr viewerWindow) const
{
    if (viewerWindow == 0)
        return;
    for (int answer = 0; answer < 2; ++answer) {
        m_windows.activate(viewerWindow);
        m_windows.sendEnter(viewerWindow);
    }
}
