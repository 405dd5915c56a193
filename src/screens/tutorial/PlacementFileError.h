#pragma once

#include <QString>

#include <stdexcept>

// The tutorial placement file could not be read, created or written; the message names the file and the reason.
class PlacementFileError : public std::runtime_error {
public:
    explicit PlacementFileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};
