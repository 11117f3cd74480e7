// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class FontInstaller;
class QLabel;
class QPushButton;

// The bar above the sheet of a font file that fontconfig does not read: its Install button copies
// the file into the user's fonts folder, and the bar says where it went.
class InstallBar : public QWidget
{
    Q_OBJECT
public:
    InstallBar(const FontInstaller &installer, QString path, QWidget *parent = nullptr);

private:
    void install();

    const FontInstaller &m_installer;
    const QString m_path;
    QLabel *m_text;
    QPushButton *m_install;
};
