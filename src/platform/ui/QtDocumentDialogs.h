#pragma once

#include "platform/ui/DocumentDialogs.h"

// The real dialogs: the toolkit's save-file dialog, starting in the user's home folder, and its print dialog.
class QtDocumentDialogs : public DocumentDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
};
