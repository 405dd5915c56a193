#pragma once

#include "platform/messages/MessageBoxes.h"

// Messages of a program running without a screen (the offscreen platform): nobody could press OK, so each
// message is written to standard error and answered at once; Yes/No questions are answered No, and a
// Yes/No/Cancel one (save before closing?) Yes, so that nothing typed is lost without a person's word.
class StderrMessageBoxes : public MessageBoxes {
protected:
    void showBox(const QString& text) override;
    void showExceptionBox(const QString& text) override;
    bool askYesNo(const QString& text, bool defaultNo) override;
    Answer askYesNoOrCancel(const QString& text) override;
};
