// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ExportedTrayMenu.h"

#include "app/QuickView.h"
#include "fonts/FontListModel.h"

#include <QAction>

#include <utility>

ExportedTrayMenu::ExportedTrayMenu(FontListModel &fonts, QAction *open, QAction *exit, QWidget *parent)
    : QMenu(parent), m_fonts(fonts)
{
    setObjectName(QStringLiteral("pomTrayExported"));
    addAction(open);
    mitQuickView = addMenu(QuickView::tr("QuickView"));
    mitQuickView->setObjectName(QStringLiteral("mitQuickViewExported"));
    addSeparator();
    addAction(exit);
}

void ExportedTrayMenu::followFonts()
{
    connect(&m_fonts, &QAbstractItemModel::modelReset, this, &ExportedTrayMenu::fillQuickView);
    fillQuickView();
}

// The items go into a new submenu that replaces the old one: Qt tells the host of each item
// added to an exported menu, and of a whole submenu once. An ampersand stands doubled, for Qt
// takes the first single one for the mark of a mnemonic.
void ExportedTrayMenu::fillQuickView()
{
    auto *quickView = new QMenu(QuickView::tr("QuickView"), this);
    quickView->setObjectName(QStringLiteral("mitQuickViewExported"));
    for (int row = 0; row < m_fonts.rowCount(); ++row) {
        const QString family = m_fonts.face(row);
        QAction *item = quickView->addAction(QString(family).replace(u'&', QStringLiteral("&&")));
        item->setData(family);
    }
    connect(quickView, &QMenu::triggered, this, [this](QAction *item) { emit chosen(item->data().toString()); });
    insertMenu(mitQuickView->menuAction(), quickView);
    delete std::exchange(mitQuickView, quickView);
}
