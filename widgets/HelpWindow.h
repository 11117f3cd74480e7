// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/help/HelpFile.h"

#include <QTextBrowser>

// The help file's own window: the contents (topic 0) with links to the other topics, each of
// which links back to the contents. Escape closes it.
class HelpWindow : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Loads the help file at path and shows its contents, raised above the program's windows.
    void showContents(const QString &path);
    void showTopic(int context);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    HelpFile m_help;
};
