#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// The dialogs that choose where a document goes: a file to save to, a printer (or a PDF file) to print on.
// They are one replaceable service, as the message boxes are, so that tests answer them without a modal loop.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // The file the user chose to save to, empty when cancelled. `suggested` is the proposed file name.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter) = 0;
    // Sets up the printer as the user chose; false when cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // The installed service; the real dialogs until another is installed.
    static DocumentDialogs& current();
    // Replaces the installed service; nullptr brings back the real dialogs.
    static void install(std::unique_ptr<DocumentDialogs> service);
};
