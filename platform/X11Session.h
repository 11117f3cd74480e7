// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program draws its own window frame and drives other programs' windows through the X
// server, so in a Wayland session it runs through Xwayland.
namespace X11Session {

// Chooses Qt's X11 platform, also where QT_QPA_PLATFORM names Wayland (a Wayland session may set
// it for every program); another platform that QT_QPA_PLATFORM or Qt's -platform option names
// (offscreen, for the tests) stays. Runs before the application object is made, on argc and argv
// as it gets them. When the X11 platform it is and neither DISPLAY nor Qt's -display option names
// an X display, says so on standard error in program's name and returns false: Qt would abort.
bool preferX11(const char *program, int argc, char **argv);

} // namespace X11Session
