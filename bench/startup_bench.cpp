// Measures the font catalogue build, or start-up up to the end of the main window's creation.
//
//   startup_bench catalogue   prints the catalogue build's time (best and median of 20 runs)
//   startup_bench startup     prints the wall-clock time (CLOCK_REALTIME, ns) at which the main
//                             window's creation ended; the caller knows when it started us

#include "app/tprfrm.h"
#include "fonts/FontCatalogue.h"
#include "platform/Application.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/NameComparison.h"
#include "platform/RegistryStore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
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

int startup(int argc, char **argv)
{
    Application app(argc, argv);
    FontconfigFaceSource faces;
    QTemporaryDir folder;
    RegistryStore store(folder.path() + QStringLiteral("/user.reg"));
    TfrmMain window(store, faces);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("formcreate_end_ns=%lld entries=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000ll + now.tv_nsec,
                static_cast<long long>(window.fontList().size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "catalogue") == 0)
        return catalogue();
    return startup(argc, argv);
}
