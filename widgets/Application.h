// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPointer>

class FaceSource;

// The application object: the program's title and help file, the application-wide hint, the
// minimise and restore events of the program's main window, and Shift+F10 for a control's menu.
//
// The current hint is the hint (status tip) of the control under the mouse or of its nearest
// ancestor that has one, or that of the highlighted item while a menu is open. It is brought up
// to date each time the event queue has been worked off, and hintChanged is emitted only when
// it really changed.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    static Application *instance() { return static_cast<Application *>(QCoreApplication::instance()); }

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString helpFile() const { return m_helpFile; }
    void setHelpFile(const QString &path) { m_helpFile = path; }

    // Makes the default font's family the installed one that stands in for it.
    void useInstalledDefaultFont(const FaceSource &faces);

    QString hint() const { return m_hint; }
    // The hint of widget, or of its nearest ancestor with a hint; empty for no widget.
    static QString hintOf(const QWidget *widget);
    // Works out the current hint now, as after the event queue has been worked off.
    void updateHint();

    // The window that stands for the program: minimising and restoring the application minimise
    // and restore it.
    void setMainWindow(QWidget *window);
    void minimize();
    void restore();

signals:
    void hintChanged();
    void minimized();
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString currentHint() const;
    void updateHintAfterEvents();
    static bool changesWhatIsUnderThePointer(const QEvent *event);
    static bool isMenuKey(const QEvent *event);

    QString m_title;
    QString m_helpFile;
    QString m_hint;
    QPointer<QWidget> m_mainWindow;
    bool m_hintStale = true;   // another widget may be under the pointer since the hint was worked out
    bool m_minimizing = false; // minimize() raises the minimise event itself
    bool m_restoring = false;  // restore() raises the restore event itself
};
