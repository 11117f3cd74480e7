// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/PrintWindow.h"

#include "core/system/FreeFileName.h"
#include "core/system/UserFolders.h"
#include "core/text/VisibleText.h"
#include "fontview/SampleSheet.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names and paths are shown whole up to this width, and cut in the middle beyond it: a font's name
// can be 255 bytes without a space, which a label does not wrap, and would make the window wider
// than the screen.
constexpr int kMostTextWidth = 560;

QWidget *page(QWidget *parent, QLabel *text, const QList<QPushButton *> &buttons)
{
    auto *widget = new QWidget(parent);
    auto *column = new QVBoxLayout(widget);
    text->setTextFormat(Qt::PlainText); // font names are the font's, not markup
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    column->addLayout(row);
    return widget;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file that the user chose in the print dialog, which has asked whether to replace it: written
// in place, but never through a link at its name, nor into a pipe or a device.
int openChosen(const QString &path, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || ::ftruncate(fd, 0) != 0)
        *error = systemError();
    else if (!S_ISREG(info.st_mode))
        *error = PrintWindow::tr("it is not a file");
    else
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

PrintWindow::PrintWindow(const SampleSheet &sheet, const QString &fullName, QWidget *parent)
    : QWidget(parent), m_sheet(sheet), m_fullName(fullName), m_printer(QPrinter::HighResolution)
{
    setWindowTitle(tr("Print %1 - Font Viewer").arg(visibleText(fullName)));
    m_printer.setDocName(fullName);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        m_offeredFile = pdfPath(fullName);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_offeredFile);
    }
    m_pages = new QStackedLayout(this);
    m_printButton = new QPushButton(tr("&Print"));
    auto *cancel = new QPushButton(tr("Cancel"));
    connect(m_printButton, &QPushButton::clicked, this, &PrintWindow::askForPrinter);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    m_pages->addWidget(page(this, new QLabel(tr("Print %1?").arg(shown(fullName))), {m_printButton, cancel}));
    m_outcome = new QLabel;
    m_closeButton = new QPushButton(tr("Close"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    m_pages->addWidget(page(this, m_outcome, {m_closeButton}));
    m_printButton->setFocus();
}

QString PrintWindow::pdfPath(const QString &fullName)
{
    QString folder = UserFolders::absoluteFromEnvironment("XDG_DOCUMENTS_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return FreeFileName::firstFree(folder, fullName, QStringLiteral("pdf"));
}

// Enter and Return answer the question as the Print button does, wherever the focus is.
void PrintWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_pages->currentIndex() == 0)
        askForPrinter();
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// The print dialog takes the question's place in the same window, so that keys meant for it
// cannot reach another one; its OK button has the focus.
void PrintWindow::askForPrinter()
{
    auto *dialog = new QPrintDialog(&m_printer, this);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    connect(dialog, &QDialog::accepted, this, &PrintWindow::print);
    connect(dialog, &QDialog::rejected, this, &QWidget::close);
    m_pages->setCurrentIndex(m_pages->addWidget(dialog));
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setFocus();
    }
}

void PrintWindow::print()
{
    const QString name = shown(m_fullName);
    QString error;
    if (m_printer.outputFormat() != QPrinter::PdfFormat) {
        if (m_sheet.print(m_printer))
            tell(tr("Sent the sample sheet of %1 to %2.").arg(name, shown(m_printer.printerName())));
        else
            tell(tr("The sample sheet of %1 could not be printed.").arg(name));
    } else if (printToFile(&error)) {
        tell(tr("Saved the sample sheet of %1 as\n%2").arg(name, shown(m_printer.outputFileName())));
    } else {
        tell(tr("The sample sheet of %1 could not be saved as\n%2:\n%3.")
                 .arg(name, shown(m_printer.outputFileName()), error));
    }
}

// The PDF goes into a file the viewer opens itself, for a printer would open the name it is given
// as it finds it, following a link there. The file offered is created anew, under the next free
// name when something has taken it meanwhile; the printer then names the file written.
bool PrintWindow::printToFile(QString *error)
{
    QString path = m_printer.outputFileName();
    const int fd = path == m_offeredFile
                       ? FreeFileName::createFirstFree(QFileInfo(path).path(), m_fullName, QStringLiteral("pdf"), &path)
                       : openChosen(path, error);
    if (fd < 0) {
        if (error->isEmpty())
            *error = systemError();
        return false;
    }
    m_printer.setOutputFileName(path);
    QFile file;
    file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    QPdfWriter pdf(&file);
    pdf.setTitle(m_printer.docName());
    pdf.setCreator(m_printer.creator());
    pdf.setResolution(m_printer.resolution());
    pdf.setPageLayout(m_printer.pageLayout());
    if (m_sheet.print(pdf) && file.flush())
        return true;
    *error = file.error() != QFileDevice::NoError ? file.errorString() : tr("the sheet could not be drawn");
    QFile::remove(path);
    return false;
}

// A name or a path as the window shows it: on one line, and no wider than the window allows.
QString PrintWindow::shown(const QString &text) const
{
    return fontMetrics().elidedText(visibleText(text), Qt::ElideMiddle, kMostTextWidth);
}

void PrintWindow::tell(const QString &outcome)
{
    m_outcome->setText(outcome);
    m_pages->setCurrentIndex(1);
    m_closeButton->setFocus();
}
