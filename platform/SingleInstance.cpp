// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include "core/system/InstanceKey.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
const QByteArray kOpen = "open\n";
const QByteArray kOpened = "opened\n"; // the window is open

// XDG_RUNTIME_DIR is the user's own; without it, a folder of the user's own in the temporary
// folder, refused when someone else made it first.
QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    const QString folder = QDir::tempPath() + QStringLiteral("/typorama-%1").arg(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(folder);
    return info.isDir() && info.ownerId() == getuid() ? folder : QString();
}

} // namespace

// A settings folder reached through a link is the folder it links to.
QString SingleInstance::socketPathFor(const QString &settingsFolder)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return QString();
    const QFileInfo settings(settingsFolder);
    const QString resolved = settings.exists() ? settings.canonicalFilePath() : settings.absoluteFilePath();
    return folder + u'/' + InstanceKey::socketName(qEnvironmentVariable("DISPLAY"), resolved);
}

SingleInstance::SingleInstance(QString socketPath) : m_path(std::move(socketPath)) {}

SingleInstance::~SingleInstance() = default;

// A program that takes the connection runs, even when it is too busy to answer in time; only a
// socket that nobody listens on is left over from one that ended.
bool SingleInstance::askRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(kOpen);
    socket.waitForBytesWritten(kAnswerMs);
    while (socket.bytesAvailable() < kOpened.size() && socket.waitForReadyRead(kAnswerMs)) {
    }
    return true;
}

// The check and the start of listening happen under a lock, so that of two programs started at
// once one listens and the other asks it.
bool SingleInstance::askRunningOrListen()
{
    if (m_path.isEmpty())
        return false; // no private place for the socket: every start runs on its own
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.lock();
    if (askRunning())
        return true;
    QLocalServer::removeServer(m_path); // what a killed program left behind
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    if (!m_server->listen(m_path))
        qWarning("Typorama cannot listen for later starts at %s: %s", qPrintable(m_path),
                 qPrintable(m_server->errorString()));
    return false;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kOpen) {
                socket->write(kOpened);
                emit openRequested();
            }
            socket->disconnectFromServer();
        });
    }
}
