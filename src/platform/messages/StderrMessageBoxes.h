#pragma once

#include "platform/messages/MessageBoxes.h"

// Messages of a program running without a screen (the offscreen platform): nobody could press OK, so each
// message is written to standard error and answered at once; questions are answered No.
class StderrMessageBoxes : public MessageBoxes {
public:
    void show(const QString& text) override;
    void showException(const QString& text) override;
    bool confirm(const QString& text) override;
    bool confirmDefaultNo(const QString& text) override;
};
