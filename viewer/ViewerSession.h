// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "viewer/ViewerCommand.h"

#include <QString>

class FaceSource;
class ProgramLauncher;
class WindowSystem;

// Viewing or printing a face's font file in the font viewer, a program of its own. A gesture of
// the user's (a double click, or the list's menu and its choice) looks the file up once; the
// viewer is started on the file's full path, and for a print the two Enter keys that answer its
// questions go to the window it showed, the one found while waiting for it.
//
// Used on the GUI thread only.
class ViewerSession
{
public:
    ViewerSession(const FaceSource &faces, const ProgramLauncher &launcher, const WindowSystem &windows);

    QString fontsFolder() const { return FontsFolder; }
    void setFontsFolder(const QString &folder) { FontsFolder = folder; }

    // Looks the face's font file up, for the view or print of the face that follows: true when a
    // file is known.
    bool lookUp(const QString &face);
    // Starts the viewer on the face's file, the one the last lookUp() found for the face, else one
    // looked up now, and waits for its window; for a print, answers the viewer's two questions.
    // The viewer's windows belong to owner, and stand above it. False when no file is known or
    // the viewer could not start: then error holds the message, empty where no file is known.
    bool start(ViewerCommand::Purpose purpose, const QString &face, quintptr owner, QString *error);

private:
    void answerPrintQuestions(quintptr viewerWindow) const;

    const FaceSource &m_faces;
    const ProgramLauncher &m_launcher;
    const WindowSystem &m_windows;
    QString FontsFolder;
    QString m_lookedUpFace;     // the face of the last lookup, until a view or print takes its file
    QString m_lookedUpFile;     // the fonts registry's entry for it, or NoFontFileMarker
    QString m_lookedUpFullName; // the full name the entry is for
};
