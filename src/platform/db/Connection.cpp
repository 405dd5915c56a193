/*
 * Attaches to a Firebird database through the client dispatcher, building the parameter block from
 * the parameter list, and caches prepared statements by their exact SQL text. The attachment is
 * made lazily: attachment() calls open, so prepared, executeImmediate and dropDatabase attach on
 * first use. execute drops the cached write statements first, then commits its statement in a
 * transaction of its own. When a call reports a lost connection, forgetAttachment lets the handles
 * go without a call to the server and bumps generation; close bumps it too after a successful
 * detach.
 */
#include "platform/db/Connection.h"

#include "platform/db/CallDeadline.h"
#include "platform/db/FirebirdApi.h"
#include "platform/db/ServerCall.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include "platform/files/DrivePath.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

using namespace Firebird;

namespace {
constexpr unsigned SqlDialect = 3;
const char* const CharacterSet = "WIN1252";

// An attach waits no longer than any other call.
int connectTimeoutSeconds() {
    // Rounds the call limit up to whole seconds, with at least one: a limit of 1500 ms gives (1500
    // + 999) / 1000 = 2, and a limit of 0 gives 1.
    return std::max(1, int((CallDeadline::limit().count() + 999) / 1000));
}

bool isDriveLetterPath(const QString& location) {
    // Matches a letter, a colon and a slash or backslash at the start, as in "C:\dados\x.fdb";
    // "host:/path" does not match, since its second character is not a colon.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return pattern.match(location).hasMatch();
}
} // namespace

Connection::Connection(const QString& connectionName) : connectionName_(connectionName) {}

Connection::~Connection() {
    close();
}

void Connection::setParam(const QString& name, const QString& value) {
    // A name already present keeps its first spelling and position; only its value is replaced, so
    // the list never holds two entries differing only in case.
    for (auto& entry : params_) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    params_.append({name, value});
}

QString Connection::param(const QString& name) const {
    for (const auto& entry : params_)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    return {};
}

QByteArray Connection::clientPath(const QString& location) {
    // Only drive-letter paths go through the local file-name encoding; every other location,
    // including host:path, is sent as WIN1252 bytes.
    if (isDriveLetterPath(location))
        return QFile::encodeName(DrivePath::toLocal(location));
    return Win1252::fromUnicode(location);
}

QByteArray Connection::parameterBlock() const {
    return FirebirdApi::call([this](ThrowStatusWrapper* status) {
        IXpbBuilder* dpb = FirebirdApi::util()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(status, isc_dpb_user_name,
                          Win1252::fromUnicode(param(QStringLiteral("User_Name"))).constData());
        dpb->insertString(status, isc_dpb_password,
                          Win1252::fromUnicode(param(QStringLiteral("Password"))).constData());
        const QByteArray role = Win1252::fromUnicode(param(QStringLiteral("RoleName")));
        // An empty role is left out of the block rather than sent as an empty string.
        if (!role.isEmpty())
            dpb->insertString(status, isc_dpb_sql_role_name, role.constData());
        dpb->insertInt(status, isc_dpb_sql_dialect, int(SqlDialect));
        dpb->insertString(status, isc_dpb_lc_ctype, CharacterSet);
        dpb->insertInt(status, isc_dpb_connect_timeout, connectTimeoutSeconds());
        // The bytes are copied out before dispose, because the buffer belongs to the builder.
        QByteArray block(reinterpret_cast<const char*>(dpb->getBuffer(status)), int(dpb->getBufferLength(status)));
        dpb->dispose();
        return block;
    });
}

void Connection::open() {
    // Calling open again while attached does nothing.
    if (attachment_)
        return;
    const QByteArray block = parameterBlock();
    const QByteArray path = clientPath(database());
    try {
        attachment_ = FirebirdApi::call([&](ThrowStatusWrapper* status) {
            return FirebirdApi::dispatcher()->attachDatabase(status, path.constData(), unsigned(block.size()),
                                                             reinterpret_cast<const unsigned char*>(block.constData()));
        });
    } catch (const DbError& error) {
        // A lost connection is rethrown unchanged, so that callers still recognise it by its
        // codes; other failures are rethrown with the same codes and SQL code, plus the location
        // and client path in the message.
        if (error.isConnectionLost())
            throw;
        // a missing or damaged file is named, so that the user can tell which one
        throw DbError(QStringLiteral("Não foi possível abrir o banco de dados %1 (%2): %3")
                          .arg(database(), QString::fromLocal8Bit(path), error.message()),
                      error.codes(), error.sqlCode());
    }
}

void Connection::releasePrepared() {
    for (auto& [sql, statement] : prepared_)
        FirebirdApi::release(statement);
    prepared_.clear();
}

// A prepared statement keeps the triggers and constraints of the moment it was prepared. Reads are kept
// prepared (the lists' hot path); writes are prepared again for each apply or single statement, so that what
// the suite adds to the schema while workstations run takes effect at the next one.
void Connection::forgetWriteStatements() {
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        // A statement counts as a read when its first six characters, after trimming and
        // lowercasing, are "select"; everything else is released.
        if (it->first.trimmed().left(6).toLower() == "select") {
            ++it;
            continue;
        }
        FirebirdApi::release(it->second);
        // erase returns the next element, so the loop advances only on the kept branch.
        it = prepared_.erase(it);
    }
}

void Connection::close() {
    // Prepared statements are released before the detach, even when no attachment is open.
    releasePrepared();
    if (!attachment_)
        return;
    try {
        ServerCall::run(*this, [this](ThrowStatusWrapper* status) { attachment_->detach(status); });
        // The handle is cleared and the generation bumped only after a detach that succeeded; a
        // failing detach goes to forgetAttachment instead.
        attachment_ = nullptr;
        ++generation_;
    } catch (const DbError&) {
        forgetAttachment(); // a dead attachment cannot detach
    }
}

// The connection is closed on this side first, so that letting go of the handles sends nothing to a server
// that may never answer.
void Connection::forgetAttachment() {
    if (!attachment_)
        return;
    CallDeadline::abort(attachment_);
    releasePrepared();
    FirebirdApi::release(attachment_);
    ++generation_;
}

IAttachment* Connection::attachment() {
    open();
    return attachment_;
}

std::unique_ptr<Transaction> Connection::startTransaction() {
    return std::make_unique<Transaction>(*this);
}

// Statements are cached by their exact SQL text, so text differing only in spacing or case is
// prepared separately.
IStatement* Connection::prepared(const QByteArray& sql) {
    auto found = prepared_.find(sql);
    if (found != prepared_.end())
        return found->second;
    IAttachment* handle = attachment();
    // The statement is prepared inside a short transaction that is committed right after; the
    // cached handle outlives it.
    auto transaction = startTransaction();
    IStatement* statement = ServerCall::run(*this, [&](ThrowStatusWrapper* status) {
        return handle->prepare(status, transaction->handle(), unsigned(sql.size()), sql.constData(), SqlDialect,
                               IStatement::PREPARE_PREFETCH_METADATA);
    });
    transaction->commit();
    prepared_.emplace(sql, statement);
    return statement;
}

void Connection::createDatabase(const QString& location, const QString& user, const QString& password) {
    const QByteArray path = clientPath(location);
    FirebirdApi::call([&](ThrowStatusWrapper* status) {
        IXpbBuilder* dpb = FirebirdApi::util()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(status, isc_dpb_user_name, Win1252::fromUnicode(user).constData());
        dpb->insertString(status, isc_dpb_password, Win1252::fromUnicode(password).constData());
        dpb->insertInt(status, isc_dpb_sql_dialect, int(SqlDialect));
        dpb->insertString(status, isc_dpb_set_db_charset, CharacterSet);
        dpb->insertString(status, isc_dpb_lc_ctype, CharacterSet);
        // The new database is detached at once; a later open attaches to it like any other
        // location.
        IAttachment* created = FirebirdApi::dispatcher()->createDatabase(
            status, path.constData(), dpb->getBufferLength(status), dpb->getBuffer(status));
        dpb->dispose();
        created->detach(status);
    });
}

void Connection::dropDatabase() {
    IAttachment* handle = attachment();
    // The cached statements are released before the drop, while the attachment still exists.
    releasePrepared();
    // A dropped database releases its attachment itself.
    ServerCall::run(*this, [&](ThrowStatusWrapper* status) { handle->dropDatabase(status); });
    attachment_ = nullptr;
}

qint64 Connection::execute(const QByteArray& sql, const std::vector<DbValue>& params) {
    // Write statements are prepared afresh for each call to execute, while cached reads are kept.
    forgetWriteStatements();
    try {
        auto transaction = startTransaction();
        const qint64 touched = Statement(*this, sql).execute(*transaction, params);
        transaction->commit();
        return touched;
    } catch (const DbError& error) {
        // On a lost connection the attachment is forgotten before rethrowing, so the next use
        // attaches again.
        if (error.isConnectionLost())
            forgetAttachment();
        throw;
    }
}

void Connection::executeImmediate(const QByteArray& sql) {
    // The SQL goes straight to the attachment, with no parameters or output and nothing cached.
    IAttachment* handle = attachment();
    auto transaction = startTransaction();
    ServerCall::run(*this, [&](ThrowStatusWrapper* status) {
        handle->execute(status, transaction->handle(), unsigned(sql.size()), sql.constData(), SqlDialect, nullptr,
                        nullptr, nullptr, nullptr);
    });
    transaction->commit();
}
