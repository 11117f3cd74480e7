// Viewing and printing the selected font with the font viewer, a program of its own.

#include "app/tprfrm.h"
#include "core/registry/FontsRegistry.h"
#include "core/system/ProgramLauncher.h"
#include "core/system/WindowSystem.h"
#include "viewer/FontFileLookup.h"
#include "viewer/ViewerCommand.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAction>
#include <QMessageBox>

#include <algorithm>

using FontFileLookup::NoFontFileMarker;

namespace {

// How long a viewer may take to show its window before the program goes on without it.
constexpr int kViewerStartMs = 10000;

} // namespace

// With no font selected (an empty list) no file is known.
QString TfrmMain::selectedFontFile() const
{
    const int row = ltbFonts->currentRow();
    if (row < 0 || row >= FFontList.size())
        return NoFontFileMarker;
    FontsRegistry hklm(FFaces);
    return FontFileLookup::LookUpFontFile(hklm, FFaces, FFontList.at(row).left(255));
}

void TfrmMain::pomListPopup()
{
    pitViewFont->setEnabled(selectedFontFile() != NoFontFileMarker);
    pitPrintFont->setEnabled(pitViewFont->isEnabled());
}

void TfrmMain::ltbFontsDblClick()
{
    if (selectedFontFile() != NoFontFileMarker)
        pitViewPrintFontClick(pitViewFont);
}

void TfrmMain::pitViewPrintFontClick(QAction *sender)
{
    const QString fileName = ViewerCommand::normalizedFileName(selectedFontFile(), FontsFolder);
    if (fileName == NoFontFileMarker)
        return;
    const bool print = sender == pitPrintFont;
    if (!LaunchProgram(ViewerCommand::make(print ? ViewerCommand::Print : ViewerCommand::View, FontsFolder, fileName)))
        return;
    if (print)
        printInViewer();
    raise();
}

// The viewer asks in a window of its own whether to print, then for the printer: two Enter keys
// answer both. They go to the new viewer's window only; without one, nothing is sent.
void TfrmMain::printInViewer()
{
    const QList<quintptr> windows = FWindows.topLevelWindows();
    if (std::none_of(windows.begin(), windows.end(), [this](quintptr window) { return !MatchProcessWindow(window); }))
        return;
    for (int answer = 0; answer < 2; ++answer) {
        FWindows.activate(FViewerWindow);
        FWindows.sendEnter(FViewerWindow);
    }
}

bool TfrmMain::MatchProcessWindow(quintptr window)
{
    if (FWindows.windowProcess(window) != FViewerProcessId)
        return true;
    FViewerWindow = window;
    return false;
}

// The wait for the viewer's window blocks, as the viewer is meant to be ready before anything
// else happens; a viewer that shows none in time is not a failure.
bool TfrmMain::LaunchProgram(const ViewerCommand &command)
{
    qint64 process = 0;
    const int error = FLauncher.start(command.program, command.arguments, &process);
    if (error != 0) {
        QMessageBox::critical(this, QStringLiteral("Error"), ProgramLauncher::failureText(error));
        return false;
    }
    FViewerProcessId = process;
    FWindows.waitForWindowOf(process, kViewerStartMs);
    return true;
}
