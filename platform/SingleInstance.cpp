// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include "core/system/InstanceKey.h"
#include "core/system/RegularFile.h"
#include "core/system/ReportOnce.h"
#include "core/system/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
const QByteArray kOpen = "open\n";
const QByteArray kOpened = "opened\n"; // the window is open
// A later start says what it wants at once, in one short line; a client that says more, says it
// slowly, or comes while a few others are still being heard is cut off.
constexpr qint64 kMaxRequest = 64;
constexpr int kRequestMs = 2000;
constexpr int kMaxClients = 4;

// Whether folder is a folder of the user's own, made private: a link, or anything of someone else's
// put there first, is refused, and nothing it leads to is changed.
bool isPrivateFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status = {};
    const bool own = fd >= 0 && ::fstat(fd, &status) == 0 && status.st_uid == ::getuid() && ::fchmod(fd, 0700) == 0;
    if (fd >= 0)
        ::close(fd);
    return own;
}

// XDG_RUNTIME_DIR is the user's own; without it, a folder of the user's own in the temporary
// folder, refused when someone else made it first.
QString runtimeFolder()
{
    const QString runtime = UserFolders::runtime();
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    const QString folder = QDir::tempPath() + QStringLiteral("/typorama-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    if (isPrivateFolder(folder))
        return folder;
    reportOnce(QStringLiteral("%1 is not a private folder of this user's: every start runs on its own").arg(folder));
    return QString();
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
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (!RegularFile::isRegularOrMissing(lockPath)) {
        reportOnce(QStringLiteral("%1 is not a regular file: every start runs on its own").arg(lockPath));
        return false;
    }
    QLockFile lock(lockPath);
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
        if (m_clients == kMaxClients) {
            drop(socket);
            continue;
        }
        ++m_clients;
        connect(socket, &QObject::destroyed, this, [this] { --m_clients; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // What is not read stays with the system, which stops the client's writing when it is full.
        socket->setReadBufferSize(kMaxRequest);
        QTimer::singleShot(kRequestMs, socket, [socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { hear(socket); });
    }
}

void SingleInstance::hear(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxRequest)
            drop(socket);
        return;
    }
    if (socket->readLine(kMaxRequest) == kOpen) {
        socket->write(kOpened);
        emit openRequested();
    }
    socket->disconnectFromServer();
}

void SingleInstance::drop(QLocalSocket *socket)
{
    socket->abort();
    socket->deleteLater();
}
