#pragma once

#include "platform/messages/MessageBoxes.h"

#include <QStringList>

#include <functional>

// A message service for tests: keeps every text and returns at once.
class MessageRecorder : public MessageBoxes {
public:
    void show(const QString& text) override;
    void showException(const QString& text) override;
    bool confirm(const QString& text) override;
    bool confirmDefaultNo(const QString& text) override;

    // Installs a fresh recorder as the current service; it lives until the next install.
    static MessageRecorder& installNew();

    QStringList shown;
    QStringList exceptions;
    QStringList questions;
    // The questions asked with No as the default answer (also in questions).
    QStringList questionsDefaultNo;
    // What confirm() answers.
    bool answer = true;
    // Runs inside show(), after the text is recorded: what the test does here happens while the box is open.
    std::function<void(const QString&)> onShow;
};
