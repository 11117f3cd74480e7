// SPDX-License-Identifier: GPL-3.0-or-later

// fontview: shows a font file's faces, or prints their sample sheet.
//
//   fontview FILE      shows every face of FILE: names, version, copyright, designer, license,
//                      alphabet, digits, punctuation and a waterfall of sizes
//   fontview /p FILE   asks whether to print the sample sheet, then for the printer
//   fontview -- FILE   the same for a FILE whose name begins with a dash
//
//   --face NAME        the face of that full name first, and in a print alone
//   --owner WINDOW     the viewer's windows belong to that X window, and stand above it

#include "core/fonts/FontInstaller.h"
#include "core/registry/Registry.h"
#include "core/system/CommandLine.h"
#include "core/system/Translations.h"
#include "core/text/VisibleText.h"
#include "fontview/FontFaces.h"
#include "fontview/InstallBar.h"
#include "fontview/PrintWindow.h"
#include "fontview/SampleSheet.h"
#include "fontview/SheetView.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/X11Session.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

QString title()
{
    return QCoreApplication::translate("fontview", "Font Viewer");
}

// The window that the viewer's windows belong to (the window of the program that started it, so
// that they stand above it even when it is kept above all others), or none.
std::unique_ptr<QWindow> ownerWindow(const QString &text)
{
    bool number = false;
    const WId window = text.toULongLong(&number, 0);
    return number && window != 0 ? std::unique_ptr<QWindow>(QWindow::fromWinId(window)) : nullptr;
}

// Set before the window shows, for a window manager reads it when it takes the window on. Qt names
// the owner of dialogs only.
void belongTo(QWidget &window, QWindow *owner)
{
    if (!owner)
        return;
    window.setWindowFlag(Qt::Dialog);
    window.winId();
    window.windowHandle()->setTransientParent(owner);
}

// Bad input is told in a window of its own; closing it ends the program normally.
int tell(const QString &message, QWindow *owner)
{
    QMessageBox box(QMessageBox::Warning, title(), message, QMessageBox::Close);
    belongTo(box, owner);
    box.exec();
    return 0;
}

// The faces of the sheet: the one named first, followed, when viewing, by the file's others.
QList<int> shownFaces(const FontFaces &faces, int named, bool print)
{
    QList<int> shown;
    if (named >= 0)
        shown.append(named);
    if (print && named >= 0)
        return shown;
    for (int face = 0; face < faces.faces().size(); ++face) {
        if (face != named)
            shown.append(face);
    }
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    CommandLine commandLine(QStringLiteral("fontview"), QStringLiteral("Shows a font file's faces, or prints them."));
    commandLine.addArgument(QStringLiteral("/p"), QStringLiteral("Print: ask whether to print, then for the printer."),
                            QStringLiteral("[/p]"));
    commandLine.addArgument(QStringLiteral("FILE"), QStringLiteral("The font file."));
    commandLine.addOption(QStringLiteral("face"),
                          QStringLiteral("Show the face of this full name first; print it alone."),
                          QStringLiteral("NAME"));
    commandLine.addOption(QStringLiteral("owner"),
                          QStringLiteral("Keep the windows above this X window, as windows that belong to it."),
                          QStringLiteral("WINDOW"));
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;
    QStringList arguments = commandLine.arguments();
    const bool print = arguments.value(0) == QStringLiteral("/p");
    if (print)
        arguments.removeFirst();
    if (arguments.size() > 1)
        return commandLine.refuse(QStringLiteral("One font file at a time."));

    // Typorama sends its keys to the viewer's window through the X server.
    if (!X11Session::preferX11("fontview", argc, argv))
        return 1;
    QApplication app(argc, argv);
    Translations::install(app, Translations::locate(QCoreApplication::applicationDirPath()));
    // Docks match the window to the desktop entry that file managers open font files with.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quillfen.Fontview"));
    const std::unique_ptr<QWindow> owner = ownerWindow(commandLine.value(QStringLiteral("owner")));
    // Started without a file it may have come from a menu, where no terminal shows standard error.
    if (arguments.isEmpty())
        return tell(QCoreApplication::translate("fontview", "No font file was given.\n\nUsage: fontview [/p] FILE"),
                    owner.get());

    QString error;
    const std::unique_ptr<FontFaces> faces = FontFaces::open(arguments.first(), &error);
    if (!faces)
        return tell(error, owner.get());
    const QList<int> shown = shownFaces(*faces, faces->find(commandLine.value(QStringLiteral("face"))), print);
    const QString fullName = faces->faces().at(shown.first()).fullName;
    const SampleSheet sheet(*faces, QFileInfo(arguments.first()).absoluteFilePath(), shown);

    if (print) {
        PrintWindow window(sheet, fullName);
        window.resize(440, 180);
        belongTo(window, owner.get());
        window.show();
        return app.exec();
    }
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A file that fontconfig does not read can be installed from here.
    const FreeTypeFontFiles fontFiles;
    const FontInstaller installer(fontFiles, Registry::userFontsFolder());
    if (!FontInstaller::isWithinAny(arguments.first(), FontconfigFaceSource().fontFolders()))
        column->addWidget(new InstallBar(installer, arguments.first(), faces->bytes()));
    auto *scroll = new QScrollArea;
    scroll->setWidget(new SheetView(sheet));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll, 1);
    window.setWindowTitle(QStringLiteral("%1 - %2").arg(visibleText(fullName), title()));
    window.resize(760, 640);
    belongTo(window, owner.get());
    window.show();
    return app.exec();
}
