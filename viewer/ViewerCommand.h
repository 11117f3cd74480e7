#pragma once

#include <QString>
#include <QStringList>

// How the font viewer is started to view or print a font file: its program name and its
// arguments, each passed on as it stands (no shell, nothing quoted).
struct ViewerCommand {
    enum Purpose { View, Print };

    QString program;
    QStringList arguments;

    // The font file that the fonts registry names (fileName: a bare file name or a path) with the
    // user's fonts folder: a path to a file directly in that folder, in any letter case of its
    // ASCII letters, is cut to its file name, since the viewer's path puts the folder in front.
    static QString normalizedFileName(const QString &fileName, const QString &fontsFolder);

    // "fontview" with the switch "/p" when printing, and the file's path: the fonts folder, "/"
    // and the file name, or an absolute path as it stands.
    static ViewerCommand make(Purpose purpose, const QString &fontsFolder, const QString &fileName);

    // The command as one line, the words separated by one space, for messages and logs.
    QString commandLine() const;
};
