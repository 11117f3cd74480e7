// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QConcatenateTablesProxyModel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTimer>

class FontLibrary;
class FontListModel;
class MenuList;

// The tray menu's QuickView submenu: the favourite families first, above a separator, then every
// family of the font list, each name drawn in its own face at the selector size. Its items are the
// rows of one list inside the menu, measured as it opens when their sizes may have changed (a new
// catalogue or selector size, or faces that were estimated since measured), and otherwise kept from
// the last opening, so that the tray menu itself opens without measuring thousands of names;
// choosing one closes the menu and tells which family it is.
//
// Used on the GUI thread only.
class QuickView : public QMenu
{
    Q_OBJECT
public:
    // fonts holds the families; library measures and draws them.
    QuickView(FontListModel &fonts, FontLibrary &library, QWidget *parent);

    // The selector size, in pixels, that the names are drawn at from the next opening on.
    void setPixelSize(int pixelSize);

signals:
    void chosen(const QString &family);

private:
    class Items;

    // The font list's row of one of the menu's rows.
    int familyRow(int row) const;
    void measureIfDue();
    void measureSliceAhead();

    FontListModel &m_fonts;
    FontLibrary &m_library;
    QSortFilterProxyModel m_favourites;  // the favourite rows of m_fonts
    QConcatenateTablesProxyModel m_rows; // they, then every row of m_fonts
    Items *m_items = nullptr;            // measures and draws the rows
    MenuList *lstQuickView = nullptr;
    bool m_stale = true; // the rows changed since they were measured
    int m_pixelSize = 0; // the selector size they were measured at
    QTimer m_ahead;      // measures names ahead while the program waits
};
