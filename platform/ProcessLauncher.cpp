// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessLauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Resolves a program name to an executable, spawns it with this process's environment and leaves a
// detached thread to collect its exit status. start() returns 0 or an errno value, and writes the
// process id, through a pointer that must not be null, only on success.
extern char **environ;

namespace {

// Whoever started a process must collect its exit status, or it stays behind as a zombie.
void collectWhenEnded(pid_t process)
{
    // The thread holds just a copy of the process id, so it can outlive the launcher; a wait
    // interrupted by a signal is repeated.
    std::thread([process] {
        while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Spawn attributes that give the process its own session, an empty signal mask and the default
// action for every signal.
class SpawnAttributes
{
public:
    SpawnAttributes()
    {
        posix_spawnattr_init(&m_attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&m_attributes, &all);
        // posix_spawn ignores the mask and the default set stored above unless their flags are
        // set; the program would then inherit blocked and ignored signals.
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&m_attributes); }
    SpawnAttributes(const SpawnAttributes &) = delete;
    SpawnAttributes &operator=(const SpawnAttributes &) = delete;

    const posix_spawnattr_t *get() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

} // namespace

ProcessLauncher::ProcessLauncher(QString folder)
    : m_folder(folder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(folder))
{
}

QString ProcessLauncher::find(const QString &program) const
{
    QString name = program;
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    // Only bare names pass: "bin/tool" is refused, and so is ".exe", which is empty once chopped.
    if (name.isEmpty() || name.contains(u'/'))
        return QString();
    const QFileInfo beside(m_folder + u'/' + name);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

int ProcessLauncher::start(const QString &program, const QStringList &arguments, qint64 *processId) const
{
    const QString path = find(program);
    if (path.isEmpty())
        return ENOENT;
    // words owns the bytes that argv points into, so it is complete before the pointers are taken
    // and lives past the spawn.
    std::vector<QByteArray> words{QFile::encodeName(path)};
    for (const QString &argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const SpawnAttributes attributes;
    pid_t process = 0;
    // The path is already resolved, so posix_spawn searches no PATH; it returns its error instead
    // of setting errno.
    const int error = posix_spawn(&process, argv.front(), nullptr, attributes.get(), argv.data(), environ);
    if (error != 0)
        return error;
    collectWhenEnded(process);
    *processId = process;
    return 0;
}
