/*
 * Wraps the toolkit dialogs: saveFileName starts the dialog at the suggested name resolved against
 * the home folder, and choosePrinter configures the given printer in place and reports acceptance.
 */
#include "platform/ui/QtDocumentDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>

QString QtDocumentDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggested), filter);
}

bool QtDocumentDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
