// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11Session.h"

#include <QByteArray>
#include <QtGlobal>

namespace X11Session {

void preferX11()
{
    // A platform already set in QT_QPA_PLATFORM wins, even an empty value, since only its being
    // set is tested.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace X11Session
