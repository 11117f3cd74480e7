// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt program in the tray does: shows a tray icon, nothing else.

#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QPixmap icon(16, 16);
    icon.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(icon)};
    tray.show();
    return app.exec();
}
