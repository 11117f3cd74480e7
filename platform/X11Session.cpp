// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11Session.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace X11Session {

namespace {

// Whether Qt's option (-name or --name) is among the arguments.
bool hasQtOption(const char *name, int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        // What follows a bare "--" is an operand, so the search ends there.
        if (std::strcmp(argument, "--") == 0)
            return false;
        // Skips one dash of two, so that "--platform" and "-platform" both compare as "platform"
        // below.
        if (argument[0] == '-' && argument[1] == '-')
            ++argument;
        if (argument[0] == '-' && std::strcmp(argument + 1, name) == 0)
            return true;
    }
    return false;
}

} // namespace

bool preferX11(const char *program, int argc, char **argv)
{
    // Qt puts its option above the variable, so the variable is left as it is.
    if (hasQtOption("platform", argc, argv))
        return true;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // "offscreen" returns here; unset, "xcb", "wayland" and "wayland-egl" go on and become "xcb",
    // which then needs a display.
    if (!platform.isEmpty() && platform != "xcb" && !platform.startsWith("wayland"))
        return true;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || hasQtOption("display", argc, argv))
        return true;
    std::fprintf(stderr, "%s needs an X display (DISPLAY is not set)\n", program);
    return false;
}

} // namespace X11Session
