// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running program per user, X server and settings folder. The first to start listens on a local
// socket in the user's private runtime folder; a later one finds it there, asks it to open its
// window, and ends. A socket left behind by a program that was killed is taken over. It lives on
// the GUI thread.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket at socketPath.
    explicit SingleInstance(QString socketPath);
    ~SingleInstance() override;

    // Asks a running program to open its window; true when one answered. Otherwise this program
    // is the one that runs from now on, and listens for later ones.
    bool askRunningOrListen();

    QString socketPath() const { return m_path; }
    // The socket for the user, the X server of DISPLAY and the settings folder; empty where the
    // user has no private folder for it.
    static QString socketPathFor(const QString &settingsFolder);

signals:
    // A later start asked this program to open its window.
    void openRequested();

private:
    bool askRunning() const;
    void answer();
    void hear(QLocalSocket *socket);
    static void drop(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
    int m_clients = 0; // connections being heard
};
