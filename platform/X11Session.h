// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program draws its own window frame and drives other programs' windows through the X
// server, so in a Wayland session it runs through Xwayland, unless told which platform to use.
namespace X11Session {

// Chooses Qt's X11 platform when the session is Wayland and QT_QPA_PLATFORM is not set. Runs
// before the application object is made.
void preferX11();

} // namespace X11Session
