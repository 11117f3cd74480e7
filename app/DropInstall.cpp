// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DropInstall.h"

#include "core/fonts/FontInstaller.h"
#include "core/text/ShortList.h"
#include "widgets/Controls.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// Asks one question for a whole drop, queues the accepted files and installs the queued drops one
// after another on a worker thread. The worker collects an outcome line for each file and posts
// the lines back to the object's own thread, where they are reported and the next drop is started.
QString installTitle()
{
    return DropInstall::tr("Install Fonts");
}

} // namespace

DropInstall::DropInstall(const FontInstaller &installer, QWidget *window) : m_installer(installer), m_window(window) {}

QStringList DropInstall::droppedFiles(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

void DropInstall::install(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(QFileInfo(file).fileName());
    const QString question = tr("Install into %1?\n\n%2").arg(m_installer.folder(), shortList(names));
    if (Controls::plainBox(m_window, QMessageBox::Question, installTitle(), question,
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_waiting.append(files);
    // The thread stays joinable until report() joins it, even when its work has ended, so a drop
    // accepted meanwhile only waits in m_waiting for report() to start it.
    if (!m_thread.joinable())
        installNext();
}

void DropInstall::installNext()
{
    // takeFirst() runs in the capture, on the calling thread, so the worker gets its own list and
    // never touches m_waiting.
    m_thread = std::jthread([this, files = m_waiting.takeFirst()] {
        QStringList outcomes;
        for (const QString &file : files) {
            QString error;
            const std::optional<QString> copy = m_installer.install(file, &error);
            outcomes.append(copy ? tr("Installed %1 as %2").arg(QFileInfo(file).fileName(), *copy)
                                 : tr("%1 It was left alone.").arg(error));
        }
        // Queued, so that report() runs on this object's thread: it joins the worker, which could
        // not join itself.
        QMetaObject::invokeMethod(
            this, [this, outcomes] { report(outcomes); }, Qt::QueuedConnection);
    });
}

void DropInstall::report(const QStringList &outcomes)
{
    m_thread.join();
    m_thread = {};
    // Started before the box opens, so the next drop need not wait until the user closes the
    // message.
    if (!m_waiting.isEmpty())
        installNext();
    Controls::plainBox(m_window, QMessageBox::Information, installTitle(), shortList(outcomes));
}
