#pragma once

#include "platform/messages/MessageBoxes.h"

#include <QStringList>

#include <functional>

// A message service for tests: keeps every text and returns at once.
class MessageRecorder : public MessageBoxes {
public:
    // Installs a fresh recorder as the current service; it lives until the next install.
    static MessageRecorder& installNew();

    QStringList shown;
    QStringList exceptions;
    QStringList questions;
    // The questions asked with No as the default answer (also in questions).
    QStringList questionsDefaultNo;
    // What a Yes/No question answers.
    bool answer = true;
    // What a Yes/No/Cancel question answers (also recorded in questions).
    Answer threeWayAnswer = Answer::Yes;
    // Runs inside show(), after the text is recorded: what the test does here happens while the box is open.
    std::function<void(const QString&)> onShow;

protected:
    void showBox(const QString& text) override;
    void showExceptionBox(const QString& text) override;
    bool askYesNo(const QString& text, bool defaultNo) override;
    Answer askYesNoOrCancel(const QString& text) override;
};
