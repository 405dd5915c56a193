/*
 * Classifies server errors by the client status codes they carry, and builds the write-back's own
 * errors. Negative codes serve as markers that the client never reports.
 */
#include "platform/db/DbError.h"

#include <algorithm>

namespace {
// Client error codes, kept here so that the Firebird headers stay inside the client layer.
constexpr long UniqueKeyViolation = 335544665L;
constexpr long NoDuplicates = 335544349L;
constexpr long LockConflict = 335544345L;
constexpr long Deadlock = 335544336L;
constexpr long UpdateConflict = 335544451L;
constexpr long NetworkError = 335544721L;
constexpr long NetReadError = 335544726L;
constexpr long NetWriteError = 335544727L;
constexpr long AttachmentShutdown = 335544856L;
constexpr long DatabaseShutdown = 335544528L;
constexpr long ConnectionLost = 335544648L;
constexpr long LostDbConnection = 335544741L;
constexpr long ConnectRejected = 335544421L;
constexpr long NetConnectError = 335544722L;
constexpr long NetConnectListenError = 335544723L;
constexpr long ArithmeticException = 335544321L;
constexpr long StringTruncation = 335544914L;
constexpr long NumericOutOfRange = 335544779L;
constexpr long NotNullViolation = 335544347L;
// Not a client code: the write-back's own, for a key that finds no row.
constexpr long RowNotFound = -1L;
constexpr long LinkedRowNotFound = -2L;
} // namespace

DbError::DbError(const QString& message, std::vector<long> codes, int sqlCode)
    : std::runtime_error(message.toStdString()), message_(message), codes_(std::move(codes)), sqlCode_(sqlCode) {}

bool DbError::has(long code) const {
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

bool DbError::isUniqueViolation() const {
    // Either code marks a duplicate in a unique index or constraint.
    return has(UniqueKeyViolation) || has(NoDuplicates);
}

// The server names the key's columns and values: Problematic key value is ("CODIGO" = '000002').
bool DbError::isUniqueViolationOf(const QByteArray& column) const {
    // For column CODIGO this looks for "CODIGO" = in the message, so a violation on another key's
    // columns does not match.
    return isUniqueViolation() &&
           message_.contains(QLatin1Char('"') + QString::fromLatin1(column) + QStringLiteral("\" ="));
}

bool DbError::isLockConflict() const {
    return has(LockConflict) || has(Deadlock) || has(UpdateConflict);
}

// Network failures, shutdowns and refused connects all count as a lost connection; Connection then
// forgets its attachment.
bool DbError::isConnectionLost() const {
    return has(NetworkError) || has(NetReadError) || has(NetWriteError) || has(AttachmentShutdown) ||
           has(DatabaseShutdown) || has(ConnectionLost) || has(LostDbConnection) || has(ConnectRejected) ||
           has(NetConnectError) || has(NetConnectListenError);
}

bool DbError::isValueTooLarge() const {
    // Arithmetic overflow, string truncation and numeric range errors are grouped as a value too
    // large for its column.
    return has(ArithmeticException) || has(StringTruncation) || has(NumericOutOfRange);
}

bool DbError::isMissingValue() const {
    return has(NotNullViolation);
}

bool DbError::isRowMissing() const {
    return has(RowNotFound);
}

// Each factory carries one code that its own predicate checks, so these errors are recognised like
// server ones.
DbError DbError::rowMissing() {
    return DbError(QStringLiteral("O registro não foi encontrado ou foi alterado por outra estação."), {RowNotFound});
}

DbError DbError::valueTooLarge(const QString& message) {
    return DbError(message, {NumericOutOfRange});
}

DbError DbError::connectionLost() {
    // noAnswer below reuses the same network code, so a timeout is also treated as a lost
    // connection.
    return DbError(QStringLiteral("A conexão com o banco de dados foi perdida."), {NetworkError});
}

DbError DbError::noAnswer(std::chrono::milliseconds limit) {
    return DbError(QStringLiteral("O servidor não respondeu em %1 s.").arg(double(limit.count()) / 1000.0),
                   {NetworkError});
}

DbError DbError::linkedRowMissing() {
    return DbError(QStringLiteral("O registro a que esta alteração pertence não existe mais."), {LinkedRowNotFound});
}

bool DbError::isLinkedRowMissing() const {
    return has(LinkedRowNotFound);
}
