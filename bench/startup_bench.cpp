// Measures the font catalogue build, or start-up up to the end of the main window's creation.
//
//   startup_bench catalogue   prints the catalogue build's time (best and median of 20 runs)
//   startup_bench startup     prints the wall-clock time (CLOCK_REALTIME, ns) at which the main
//                             window's creation ended; the caller knows when it started us
//   startup_bench query FACE  prints the time to list the full names and the scripts of FACE
//   startup_bench quickview   opens the tray menu's QuickView submenu ten times and prints the time
//                             to each fully painted submenu, the time to close it by choosing an
//                             item, and the memory after each opening
//   startup_bench list        opens the window on the font list drawn in its own faces and
//                             prints the time to its first frame, the time to scroll through it
//                             page by page, the longest page, and the peak memory

#include "app/tprfrm.h"
#include "core/NameComparison.h"
#include "fonts/FontCatalogue.h"
#include "info/FaceQuery.h"
#include "info/NameList.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/ProcessLauncher.h"
#include "platform/RegistryStore.h"
#include "platform/X11WindowSystem.h"
#include "widgets/Application.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

int catalogue()
{
    FontconfigFaceSource faces;
    std::vector<double> ms;
    qsizetype entries = 0;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QStringList list = FontCatalogue::build(faces.faceNames(), NameComparison());
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        entries = list.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("catalogue entries=%lld best_ms=%.2f median_ms=%.2f\n", static_cast<long long>(entries), ms.front(),
                ms[ms.size() / 2]);
    return 0;
}

// The program as it starts: its application object and main window, on a private store.
struct Program {
    Program(int &argc, char **argv)
        : app(argc, argv), store(folder.path() + QStringLiteral("/user.reg")), window(store, faces, fontFiles, windows, launcher)
    {
    }
    Application app;
    FontconfigFaceSource faces;
    FreeTypeFontFiles fontFiles;
    X11WindowSystem windows;
    ProcessLauncher launcher;
    QTemporaryDir folder;
    RegistryStore store;
    TfrmMain window;
};

int startup(int argc, char **argv)
{
    Program program(argc, argv);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("formcreate_end_ns=%lld entries=%lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000ll + now.tv_nsec,
                static_cast<long long>(program.window.fontList().size()));
    return 0;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int query(const QString &face)
{
    FontconfigFaceSource faces;
    const NameComparison comparison;
    std::vector<double> ms;
    qsizetype fullNames = 0, scripts = 0;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        NameList names(comparison), scriptList(comparison);
        FaceQuery q;
        FaceInfo::MakeFaceQuery(face, q);
        const FaceFonts fonts = FaceInfo::EnumerateFace(q, faces);
        FaceInfo::ListFullNames(names, fonts);
        FaceInfo::ListScripts(scriptList, fonts);
        ms.push_back(msSince(timer));
        fullNames = names.size();
        scripts = scriptList.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("query face=\"%s\" full_names=%lld scripts=%lld best_ms=%.2f median_ms=%.2f\n", qPrintable(face),
                static_cast<long long>(fullNames), static_cast<long long>(scripts), ms.front(), ms[ms.size() / 2]);
    return 0;
}

// Paints the list's visible rows as the screen would show them.
void paintList(QListWidget *list)
{
    QCoreApplication::processEvents();
    list->viewport()->grab();
}

int list(int argc, char **argv)
{
    Program program(argc, argv);
    auto *fonts = program.window.findChild<QListWidget *>(QStringLiteral("ltbFonts"));
    QElapsedTimer timer;
    timer.start();
    Application::instance()->restore(); // the first show enters the Fonts page
    paintList(fonts);
    const double firstFrame = msSince(timer);

    timer.restart();
    double longest = 0;
    int pages = 0;
    QScrollBar *bar = fonts->verticalScrollBar();
    while (!fonts->visualItemRect(fonts->item(fonts->count() - 1)).intersects(fonts->viewport()->rect())) {
        QElapsedTimer page;
        page.start();
        bar->setValue(bar->value() + bar->pageStep());
        paintList(fonts);
        longest = std::max(longest, msSince(page));
        ++pages;
    }
    const double scroll = msSince(timer);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("list rows=%d first_frame_ms=%.0f scroll_ms=%.0f pages=%d longest_page_ms=%.1f peak_rss_mb=%.0f\n",
                fonts->count(), firstFrame, scroll, pages, longest, double(usage.ru_maxrss) / 1024.0);
    return 0;
}

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

int quickView(int argc, char **argv)
{
    Program program(argc, argv);
    auto *tray = program.window.findChild<QMenu *>(QStringLiteral("pomTray"));
    auto *quickView = program.window.findChild<QMenu *>(QStringLiteral("mitQuickView"));
    for (int opening = 1; opening <= 10; ++opening) {
        QElapsedTimer timer;
        timer.start();
        emit tray->aboutToShow(); // the tray menu's popup handler
        quickView->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        quickView->grab();
        const double open = msSince(timer);
        quickView->setActiveAction(quickView->actions().value(quickView->actions().size() / 2));
        timer.restart();
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(quickView, &choose);
        QCoreApplication::processEvents();
        const double close = msSince(timer);
        std::printf("quickview opening=%d items=%lld open_ms=%.0f choose_close_ms=%.1f closed=%d rss_mb=%.1f\n",
                    opening, static_cast<long long>(quickView->actions().size()), open, close, !quickView->isVisible(),
                    double(residentKb()) / 1024.0);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "catalogue") == 0)
        return catalogue();
    if (argc > 1 && qstrcmp(argv[1], "list") == 0)
        return list(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "quickview") == 0)
        return quickView(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "query") == 0)
        return query(QString::fromLocal8Bit(argv[2]));
    return startup(argc, argv);
}
