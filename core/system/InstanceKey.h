// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What makes two starts of the program one: the same X server and the same settings folder. Two
// texts of DISPLAY may name one server (":0", ":0.1" and "unix:0" all do), and a program started
// with other settings keeps its own store, so it runs on its own.
namespace InstanceKey {

// The X server that a DISPLAY value names, without its screen: "local:N" for a server on this
// machine, "HOST:N" for one reached through the network; empty for a value that names none.
QString server(const QString &display);

// The file name of the socket on which the program for this server and settings folder listens.
QString socketName(const QString &display, const QString &settingsFolder);

} // namespace InstanceKey
