#pragma once

#include "platform/ui/DocumentDialogs.h"

#include <QStringList>

// A dialog service for tests: keeps each dialog's caption and answers at once, as the user would have.
class DocumentDialogsAnswers : public DocumentDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;
    // Chooses printing to the PDF file `pdfPath`; cancels while it is empty.
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;

    // Installs fresh answers as the current service; they live until the next install.
    static DocumentDialogsAnswers& installNew();

    // The file chosen in a save dialog; empty cancels it.
    QString saveAs;
    // The PDF file chosen in a print dialog; empty cancels it.
    QString pdfPath;
    QStringList asked; // the save dialogs' captions, and "print" for each print dialog
    QStringList suggested;
};
