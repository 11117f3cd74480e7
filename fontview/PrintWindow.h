// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPrinter>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;
class SampleSheet;

// Printing the sample sheet, all in one top-level window: the question "Print <full name>?", then
// the print dialog, then what became of the sheet. Enter answers the question and then the print
// dialog. Without a printer the sheet goes to a PDF file in the documents folder, which the viewer
// creates itself: never through a link at its name, and never into a file that another has.
class PrintWindow : public QWidget
{
    Q_OBJECT

public:
    PrintWindow(const SampleSheet &sheet, const QString &fullName, QWidget *parent = nullptr);

    // Where the sheet goes when no printer is set up: a new file in $XDG_DOCUMENTS_DIR, else the
    // documents folder, else the home folder.
    static QString pdfPath(const QString &fullName);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void askForPrinter();
    void print();
    bool printToFile(QString *error);
    QString shown(const QString &text) const;
    void tell(const QString &outcome);

    const SampleSheet &m_sheet;
    QString m_fullName;
    QPrinter m_printer;
    QString m_offeredFile; // the PDF file's path offered in the print dialog
    QStackedLayout *m_pages = nullptr;
    QPushButton *m_printButton = nullptr;
    QLabel *m_outcome = nullptr;
    QPushButton *m_closeButton = nullptr;
};
