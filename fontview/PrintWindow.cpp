// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/PrintWindow.h"

#include "core/system/FreeFileName.h"
#include "fontview/SampleSheet.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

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

} // namespace

PrintWindow::PrintWindow(const SampleSheet &sheet, const QString &fullName, QWidget *parent)
    : QWidget(parent), m_sheet(sheet), m_fullName(fullName), m_printer(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("Print %1 - Font Viewer").arg(fullName));
    m_printer.setDocName(fullName);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdfPath(fullName));
    }
    m_pages = new QStackedLayout(this);
    m_printButton = new QPushButton(QStringLiteral("&Print"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    connect(m_printButton, &QPushButton::clicked, this, &PrintWindow::askForPrinter);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    m_pages->addWidget(page(this, new QLabel(QStringLiteral("Print %1?").arg(fullName)), {m_printButton, cancel}));
    m_outcome = new QLabel;
    m_closeButton = new QPushButton(QStringLiteral("Close"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    m_pages->addWidget(page(this, m_outcome, {m_closeButton}));
    m_printButton->setFocus();
}

QString PrintWindow::pdfPath(const QString &fullName)
{
    QString folder = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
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
    const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
    if (!m_sheet.print(m_printer))
        tell(QStringLiteral("The sample sheet of %1 could not be printed.").arg(m_fullName));
    else if (toFile)
        tell(QStringLiteral("Saved the sample sheet of %1 as\n%2").arg(m_fullName, m_printer.outputFileName()));
    else
        tell(QStringLiteral("Sent the sample sheet of %1 to %2.").arg(m_fullName, m_printer.printerName()));
}

void PrintWindow::tell(const QString &outcome)
{
    m_outcome->setText(outcome);
    m_pages->setCurrentIndex(1);
    m_closeButton->setFocus();
}
