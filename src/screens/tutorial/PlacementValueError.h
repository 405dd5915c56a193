#pragma once

#include <QString>

#include <stdexcept>

// A number of the tutorial placement file that is no whole number; the message is the one the user sees.
class PlacementValueError : public std::runtime_error {
public:
    explicit PlacementValueError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};
