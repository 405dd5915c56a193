#pragma once

#include "platform/messages/MessageBoxes.h"

// The real message service: application-modal QMessageBox dialogs titled with the application's name.
// The module separates the lines of its messages with a lone carriage return, which Qt does not break on,
// so the boxes show every CR, LF or CR LF as a line break.
class QtMessageBoxes : public MessageBoxes {
public:
    void show(const QString& text) override;
    void showException(const QString& text) override;
    bool confirm(const QString& text) override;
    bool confirmDefaultNo(const QString& text) override;
};
