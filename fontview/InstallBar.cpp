// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/InstallBar.h"

#include "core/fonts/FontInstaller.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Keeps the font's path and bytes until a click on the button passes them to the installer, then
// shows the outcome in the label that held the question; the installer is held by reference and
// must outlive the bar.
InstallBar::InstallBar(const FontInstaller &installer, QString path, QByteArray font, QWidget *parent)
    : QWidget(parent), m_installer(installer), m_path(std::move(path)), m_font(std::move(font)),
      m_text(new QLabel(tr("This font is not installed."))), m_install(new QPushButton(tr("&Install")))
{
    setObjectName(QStringLiteral("installBar"));
    m_text->setObjectName(QStringLiteral("installText"));
    m_text->setTextFormat(Qt::PlainText); // a file name is the user's, not markup
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_install->setObjectName(QStringLiteral("installButton"));
    m_install->setToolTip(tr("Copy the font into %1 for your programs.").arg(installer.folder()));
    // Both widgets were made without a parent; adding them to this layout makes the bar own them.
    auto *row = new QHBoxLayout(this);
    row->addWidget(m_text, 1);
    row->addWidget(m_install);
    connect(m_install, &QPushButton::clicked, this, &InstallBar::install);
}

// One install per file shown: a second press would only make a second copy.
void InstallBar::install()
{
    QString error;
    // Only the last part of the path is passed, so /tmp/a/Foo.ttf goes in as Foo.ttf.
    const std::optional<QString> copy = m_installer.installBytes(QFileInfo(m_path).fileName(), m_font, &error);
    m_text->setText(copy ? tr("Installed as %1").arg(*copy) : error);
    // Reached after a failure too, so the bar makes one attempt.
    m_install->setEnabled(false);
}
