// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

#include <thread>

class FontInstaller;
class QMimeData;
class QWidget;

// Installs the font files dropped on the window into the user's fonts folder. One question asks for
// all the files; then one message says where each went, or why it stayed. The files are read and
// copied on a thread of their own, one at a time, while the window goes on answering; a drop while
// one is being installed waits its turn. The list follows the new files, as it follows every
// change of the installed fonts.
//
// Made and used on the GUI thread; its thread only runs the installer.
class DropInstall : public QObject
{
    Q_OBJECT
public:
    // installer copies the files, on the install's thread too; window is the boxes' parent.
    DropInstall(const FontInstaller &installer, QWidget *window);

    // The local files among dropped things.
    static QStringList droppedFiles(const QMimeData *data);
    void install(const QStringList &files);

private:
    void installNext();
    void report(const QStringList &outcomes);

    const FontInstaller &m_installer;
    QWidget *m_window;
    QList<QStringList> m_waiting; // the files of drops asked for, to install one drop after another
    std::jthread m_thread;        // installs a drop's files; joined on the GUI thread, or as the install goes
};
