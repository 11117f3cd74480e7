// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>

class FontListModel;

// The tray menu as a StatusNotifierItem host shows it when it draws the menu itself from what the
// program exports over D-Bus (com.canonical.dbusmenu), which carries only labels: Open, QuickView
// with every family of the font list as a plain item by its name, and Exit. Open and Exit are the
// drawn tray menu's own items.
//
// Used on the GUI thread only.
class ExportedTrayMenu : public QMenu
{
    Q_OBJECT
public:
    ExportedTrayMenu(FontListModel &fonts, QAction *open, QAction *exit, QWidget *parent);

    // Keeps QuickView's items to the font list from now on; until then it has none, so that a
    // menu nobody exports costs nothing.
    void followFonts();

signals:
    // A family was chosen in QuickView.
    void chosen(const QString &family);

private:
    void fillQuickView();

    FontListModel &m_fonts;
    QMenu *mitQuickView = nullptr;
};
