#include "platform/messages/MessageRecorder.h"

void MessageRecorder::show(const QString& text) {
    shown.append(text);
    if (onShow)
        onShow(text);
}

void MessageRecorder::showException(const QString& text) {
    exceptions.append(text);
}

bool MessageRecorder::confirm(const QString& text) {
    questions.append(text);
    return answer;
}

bool MessageRecorder::confirmDefaultNo(const QString& text) {
    questionsDefaultNo.append(text);
    return confirm(text);
}

MessageRecorder& MessageRecorder::installNew() {
    auto recorder = std::make_unique<MessageRecorder>();
    MessageRecorder& installed = *recorder;
    MessageBoxes::install(std::move(recorder));
    return installed;
}
