// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// How the font viewer is started to view or print a font file: its program name and its
// arguments, each passed on as it stands (no shell, nothing quoted).
struct ViewerCommand {
    enum Purpose { View, Print };

    QString program;
    QStringList arguments;

    // The path of the font file that the fonts registry names: a bare file name lies in the user's
    // fonts folder, a path stands as it is.
    static QString fontPath(const QString &registered, const QString &fontsFolder);

    // "fontview" with the face's full name where known (a file may hold more faces than one), the
    // window that the viewer's windows belong to where known, the switch "/p" when printing, and
    // the font file's path.
    static ViewerCommand make(Purpose purpose, const QString &fontPath, const QString &fullName = {},
                              quintptr owner = 0);
};
