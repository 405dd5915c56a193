/*
 * Test answers that record every dialog request in asked and suggested and reply at once from the
 * public fields, without showing anything.
 */
#include "platform/ui/DocumentDialogsAnswers.h"

#include <QPrinter>

QString DocumentDialogsAnswers::saveFileName(QWidget*, const QString& caption, const QString& suggestedName,
                                             const QString&) {
    // Save dialogs add to both lists, while print dialogs add to asked only, so the two lists stop
    // lining up by index after a print.
    asked << caption;
    suggested << suggestedName;
    return saveAs;
}

bool DocumentDialogsAnswers::choosePrinter(QWidget*, QPrinter& printer) {
    asked << QStringLiteral("print");
    // An empty path cancels and leaves the printer untouched.
    if (pdfPath.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return true;
}

DocumentDialogsAnswers& DocumentDialogsAnswers::installNew() {
    auto answers = std::make_unique<DocumentDialogsAnswers>();
    // The reference is taken before the move empties the unique_ptr; the object lives on inside
    // the installed service.
    DocumentDialogsAnswers& installed = *answers;
    install(std::move(answers));
    return installed;
}
