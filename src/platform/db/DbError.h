#pragma once

#include <QString>
#include <chrono>
#include <stdexcept>
#include <vector>

// A database failure: the server's message as the user sees it, and the client's error codes so that
// callers can tell a duplicate key, a lock conflict and a lost connection apart.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, std::vector<long> codes = {}, int sqlCode = 0);

    const QString& message() const { return message_; }
    long code() const { return codes_.empty() ? 0 : codes_.front(); }
    const std::vector<long>& codes() const { return codes_; }
    int sqlCode() const { return sqlCode_; }
    bool has(long code) const;

    bool isUniqueViolation() const;
    // A unique key refused because of the value of this column.
    bool isUniqueViolationOf(const QByteArray& column) const;
    bool isLockConflict() const;
    bool isConnectionLost() const;
    // A text longer than its column or a number out of its column's range.
    bool isValueTooLarge() const;
    // A column that may not be empty was left empty.
    bool isMissingValue() const;
    // An update whose row the write-back key no longer finds.
    bool isRowMissing() const;

    // What a write-back raises when its key finds no row: deleted or re-keyed by another user.
    static DbError rowMissing();
    // A change refused because a row it belongs to is gone (the component of a synonym).
    static DbError linkedRowMissing();
    bool isLinkedRowMissing() const;
    // A number refused before it reaches the server because its column cannot hold it.
    static DbError valueTooLarge(const QString& message);
    // A call on an attachment already known dead, which is never sent.
    static DbError connectionLost();
    // A call the server did not answer within the limit; its connection was closed.
    static DbError noAnswer(std::chrono::milliseconds limit);

private:
    QString message_;
    std::vector<long> codes_;
    int sqlCode_;
};
