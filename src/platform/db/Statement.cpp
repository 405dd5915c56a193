/*
 * Wraps one SQL text tied to a connection and runs it through the Firebird object interface. Each
 * method asks the connection for the prepared statement by its text, so these methods only bind
 * values, run and read. Values are packed by a ParameterMessage built against the transaction.
 * Calls that run the statement on the server go through ServerCall::run with the connection; the
 * metadata and plan queries go through FirebirdApi::call. open hands its parameter message to the
 * returned Cursor, while execute and findsRow keep theirs only until they return.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/FirebirdApi.h"
#include "platform/db/ParameterMessage.h"
#include "platform/db/ServerCall.h"
#include "platform/db/Transaction.h"

using namespace Firebird;

Statement::Statement(Connection& connection, const QByteArray& sql) : connection_(connection), sql_(sql) {}

qint64 Statement::execute(Transaction& transaction, const std::vector<DbValue>& params) {
    IStatement* statement = connection_.prepared(sql_);
    ParameterMessage input(statement, params, transaction);
    // The execution and the affected-record count are read inside one ServerCall::run, and the
    // count is widened to qint64 before it is returned.
    return ServerCall::run(connection_, [&](ThrowStatusWrapper* status) {
        statement->execute(status, transaction.handle(), input.metadata(), input.buffer(), nullptr, nullptr);
        return qint64(statement->getAffectedRecords(status));
    });
}

bool Statement::findsRow(Transaction& transaction, const std::vector<DbValue>& params) {
    IStatement* statement = connection_.prepared(sql_);
    ParameterMessage input(statement, params, transaction);
    IMessageMetadata* output =
        FirebirdApi::call([&](ThrowStatusWrapper* status) { return statement->getOutputMetadata(status); });
    // The output metadata belongs to this call and is released when the function leaves, also when
    // opening or fetching throws.
    const std::unique_ptr<IMessageMetadata, void (*)(IMessageMetadata*)> releaseOutput(
        output, [](IMessageMetadata* metadata) { metadata->release(); });
    // The buffer is sized to the server's output message length, room for one whole row. Its
    // contents are never looked at; only whether a fetch filled it matters.
    std::vector<unsigned char> row(
        FirebirdApi::call([&](ThrowStatusWrapper* status) { return std::size_t(output->getMessageLength(status)); }));
    // The cursor reads rows in the server's own output format, so it gets an empty RecordLayout
    // and no parameter message, because the input outlives it in this function anyway.
    auto cursor = std::make_unique<Cursor>(ServerCall::run(connection_,
                                                           [&](ThrowStatusWrapper* status) {
                                                               return statement->openCursor(
                                                                   status, transaction.handle(), input.metadata(),
                                                                   input.buffer(), output, 0);
                                                           }),
                                           RecordLayout(), transaction, nullptr);
    // A single fetch decides the answer, so at most one row is read however many the SELECT would
    // find.
    return cursor->fetch(row.data(), nullptr);
}

RecordLayout Statement::layout(const std::vector<FieldDef>& fields) {
    return RecordLayout::forStatement(connection_.prepared(sql_), fields);
}

std::vector<FieldDef> Statement::serverFields() {
    return RecordLayout::serverFields(connection_.prepared(sql_));
}

QByteArray Statement::plan() {
    IStatement* statement = connection_.prepared(sql_);
    return FirebirdApi::call([&](ThrowStatusWrapper* status) { return QByteArray(statement->getPlan(status, false)); });
}

std::unique_ptr<Cursor> Statement::open(Transaction& transaction, const std::vector<DbValue>& params,
                                        const RecordLayout& layout) {
    IStatement* statement = connection_.prepared(sql_);
    // The parameter message is heap-held and moved into the Cursor, so it lives as long as the
    // cursor rather than ending with this call.
    auto input = std::make_unique<ParameterMessage>(statement, params, transaction);
    // Rows come back in the caller's layout metadata, so the RecordLayout passed in decides the
    // byte format of every fetched row.
    IResultSet* resultSet = ServerCall::run(connection_, [&](ThrowStatusWrapper* status) {
        return statement->openCursor(status, transaction.handle(), input->metadata(), input->buffer(),
                                     layout.metadata(), 0);
    });
    return std::make_unique<Cursor>(resultSet, layout, transaction, std::move(input));
}
