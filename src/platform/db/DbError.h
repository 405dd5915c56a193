#pragma once

#include <QString>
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
    bool isLockConflict() const;
    bool isConnectionLost() const;

private:
    QString message_;
    std::vector<long> codes_;
    int sqlCode_;
};
