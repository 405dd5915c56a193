#pragma once

#include "platform/messages/MessageBoxes.h"

// The real message service: application-modal QMessageBox dialogs titled with the application's name.
// The module separates the lines of its messages with a lone carriage return, which Qt does not break on,
// so the boxes show every CR, LF or CR LF as a line break.
class QtMessageBoxes : public MessageBoxes {
protected:
    void showBox(const QString& text) override;
    void showExceptionBox(const QString& text) override;
    bool askYesNo(const QString& text, bool defaultNo) override;
    Answer askYesNoOrCancel(const QString& text) override;
};
