// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QConcatenateTablesProxyModel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTimer>

class FaceNameDelegate;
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
    // fonts holds the families, which delegate measures and draws; library measures them ahead.
    QuickView(FontListModel &fonts, const FaceNameDelegate &delegate, FontLibrary &library, QWidget *parent);

signals:
    void chosen(const QString &family);

private:
    // The font list's row of one of the menu's rows, and whether it is the last favourite, under
    // which the separator stands.
    int familyRow(int row, bool *lastFavourite = nullptr) const;
    void measureIfDue();
    void measureSliceAhead();

    FontListModel &m_fonts;
    const FaceNameDelegate &m_delegate;
    FontLibrary &m_library;
    QSortFilterProxyModel m_favourites;  // the favourite rows of m_fonts
    QConcatenateTablesProxyModel m_rows; // they, then every row of m_fonts
    MenuList *lstQuickView = nullptr;
    bool m_stale = true;      // the rows changed since they were measured
    bool m_estimated = false; // rows were sized before their faces were measured
    int m_pixelSize = 0;      // the selector size they were measured at
    int m_maxWidth = 0;       // the widest an item may be, as they were measured
    QTimer m_ahead;           // measures names ahead while the program waits
};
