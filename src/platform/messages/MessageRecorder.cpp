/*
 * Records each message in the recorder's public lists and answers questions from its preset
 * fields, so a test can run steps that show boxes and then check the texts.
 */
#include "platform/messages/MessageRecorder.h"

void MessageRecorder::showBox(const QString& text) {
    shown.append(text);
    if (onShow)
        onShow(text);
}

void MessageRecorder::showExceptionBox(const QString& text) {
    exceptions.append(text);
}

bool MessageRecorder::askYesNo(const QString& text, bool defaultNo) {
    if (defaultNo)
        questionsDefaultNo.append(text);
    questions.append(text);
    return answer;
}

MessageBoxes::Answer MessageRecorder::askYesNoOrCancel(const QString& text) {
    questions.append(text);
    return threeWayAnswer;
}

MessageRecorder& MessageRecorder::installNew() {
    // After install MessageBoxes owns the recorder; the returned reference stays usable until the
    // next install.
    auto recorder = std::make_unique<MessageRecorder>();
    MessageRecorder& installed = *recorder;
    MessageBoxes::install(std::move(recorder));
    return installed;
}
