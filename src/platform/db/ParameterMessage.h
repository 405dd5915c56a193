#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <vector>

namespace Firebird {
class IMessageMetadata;
class IStatement;
} // namespace Firebird

class Transaction;

// The input message of a statement, built from bound values: each parameter takes the form of its value
// and the server converts it to the column's type.
class ParameterMessage {
public:
    ParameterMessage(Firebird::IStatement* statement, const std::vector<DbValue>& values, Transaction& transaction);
    ~ParameterMessage();
    ParameterMessage(const ParameterMessage&) = delete;
    ParameterMessage& operator=(const ParameterMessage&) = delete;

    Firebird::IMessageMetadata* metadata() const { return metadata_; }
    void* buffer() { return buffer_.isEmpty() ? nullptr : buffer_.data(); }

private:
    Firebird::IMessageMetadata* metadata_ = nullptr;
    QByteArray buffer_;
};
