// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/pages/Page.h"

class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;
class UrlLabel;

// The About page: the program's name, version and release date, its author, two links, the help
// file's button and the credits.
class AboutPage : public Page
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent);

    void bindHandlers() override;
    void enter() override;
    void layOut() override;
    // Sets the program's name and the links in the page's font as the window chose it.
    void applyWindowFont();

signals:
    // "Open Help File" was clicked.
    void helpRequested();

protected:
    void followPalette() override { applyWindowFont(); }

private:
    void createControls();
    void createCredits();

    QWidget *pnlAboutTop = nullptr;
    QLabel *lblProgramName = nullptr;
    QLabel *lblReleaseDate = nullptr;
    QLabel *lblAuthor = nullptr;
    QFrame *bvlAbout1 = nullptr;
    QLabel *lblWebPage = nullptr;
    UrlLabel *urlHomepage = nullptr;
    QLabel *lblEmail = nullptr;
    UrlLabel *urlEmail = nullptr;
    QFrame *bvlAbout2 = nullptr;
    QToolButton *tbbOpenHelp = nullptr;
    QFrame *bvlAbout3 = nullptr;
    QScrollArea *scbAboutDown = nullptr;
};
