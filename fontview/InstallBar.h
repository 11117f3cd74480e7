// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QWidget>

class FontInstaller;
class QLabel;
class QPushButton;

// The bar above the sheet of a font file that fontconfig does not read: its Install button copies
// the font shown into the user's fonts folder, and the bar says where it went. What it copies are
// the bytes the viewer read and shows, not what the file holds by then: a file replaced meanwhile
// is not what the user chose to install.
class InstallBar : public QWidget
{
    Q_OBJECT
public:
    // font holds the bytes of the file at path as the viewer shows them.
    InstallBar(const FontInstaller &installer, QString path, QByteArray font, QWidget *parent = nullptr);

private:
    void install();

    const FontInstaller &m_installer;
    const QString m_path;
    const QByteArray m_font;
    QLabel *m_text;
    QPushButton *m_install;
};
