/*
 * Sends a ClientDataSet's change log to the server in one transaction. apply runs each change
 * through applyChange; when linked statements exist, applyChange wraps them and the row's own
 * write-back in a savepoint. writeBack builds the row's statement with WriteBackBuilder against
 * the table named in the select. apply counts refusals, rolls back once maxErrors is exceeded, and
 * on commit removes the accepted changes from the log.
 */
#include "platform/db/Provider.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/WriteBackBuilder.h"

#include <QRegularExpression>

Provider::Provider(const QString& name, SqlDataSet& dataSet) : name_(name), dataSet_(dataSet) {}

QByteArray Provider::tableName() const {
    // The first identifier after "from" is taken: "select * from orders o" gives "ORDERS", and a
    // quoted name gives no match and an empty result.
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(QString::fromLatin1(dataSet_.commandText()));
    return match.hasMatch() ? match.captured(1).toUpper().toLatin1() : QByteArray();
}

namespace {
void run(Transaction& transaction, const LinkedStatement& linked) {
    Statement statement(transaction.connection(), linked.sql);
    if (!linked.mustFindRow)
        statement.execute(transaction, linked.params);
    else if (!statement.findsRow(transaction, linked.params))
        throw DbError::linkedRowMissing();
}

void refuse(ChangeLog::Change& change, const DbError& error) {
    change.refusedBy = error;
}
} // namespace

void Provider::writeBack(Transaction& transaction, const ChangeLog::Change& change, const RecordLayout& layout,
                         const BlobPool& blobs) {
    // Blobs kept with the change are used in place of the list's pool.
    const BlobPool& rowBlobs = change.keptBlobs ? *change.keptBlobs : blobs;
    const auto statement = WriteBackBuilder(tableName(), keyFields_, layout, rowBlobs).forChange(change);
    const qint64 touched =
        statement ? Statement(transaction.connection(), statement->sql).execute(transaction, statement->params) : 1;
    if (touched == 0 && change.kind == ChangeLog::Kind::Modify)
        throw DbError::rowMissing();
}

// A change with statements of its own is undone whole when one of them is refused, even when the apply
// commits the other changes.
void Provider::applyChange(Transaction& transaction, const ChangeLog::Change& change, const RecordLayout& layout,
                           const BlobPool& blobs) {
    const Linked linked = linkedStatements ? linkedStatements(change) : Linked{};
    // Without linked statements no savepoint is set.
    if (linked.before.empty() && linked.after.empty()) {
        writeBack(transaction, change, layout, blobs);
        return;
    }
    Statement(transaction.connection(), "savepoint LINKED_CHANGE").execute(transaction);
    try {
        for (const LinkedStatement& statement : linked.before)
            run(transaction, statement);
        writeBack(transaction, change, layout, blobs);
        for (const LinkedStatement& statement : linked.after)
            run(transaction, statement);
    } catch (const DbError& error) {
        // Rolling back to the savepoint undoes this change's statements and write-back only; with
        // the connection lost it is not attempted.
        if (!error.isConnectionLost())
            Statement(transaction.connection(), "rollback to savepoint LINKED_CHANGE").execute(transaction);
        throw;
    }
}

int Provider::apply(ChangeLog& log, const RecordLayout& layout, const BlobPool& blobs, int maxErrors) {
    // An empty log returns before the read-only check.
    if (log.count() == 0)
        return 0;
    if (readOnly_)
        throw DbError(QStringLiteral("Esta lista só pode ser consultada."));
    Connection& connection = dataSet_.connection();
    connection.forgetWriteStatements();
    auto& changes = log.changes();
    // Earlier refusals are cleared, so refusedBy reflects this apply alone.
    for (auto& change : changes)
        change.refusedBy.reset();
    std::vector<bool> accepted(changes.size(), false);
    int refused = 0;
    bool connectionLost = false;
    try {
        auto transaction = connection.startTransaction();
        for (std::size_t i = 0; i < changes.size(); ++i) {
            try {
                applyChange(*transaction, changes[i], layout, blobs);
                accepted[i] = true;
            } catch (const DbError& error) {
                refuse(changes[i], error);
                ++refused;
                // A lost connection ends the loop at once and goes to the outer handler.
                connectionLost = error.isConnectionLost();
                if (connectionLost)
                    throw;
                // With maxErrors 2, the third refusal rolls back and returns 3, and no change is
                // removed from the log.
                if (maxErrors >= 0 && refused > maxErrors) {
                    transaction->rollback();
                    return refused;
                }
            }
        }
        transaction->commit();
    } catch (const DbError& error) {
        // the transaction could not start, commit or roll back: nothing of this apply reached the server
        if (error.isConnectionLost() || connectionLost) {
            // With the connection lost, every change is flagged as maybe stored.
            connection.forgetAttachment();
            for (auto& change : changes)
                change.maybeStored = true;
        }
        // Each change without a refusal of its own takes the transaction's error, and the count
        // returned is at least 1.
        for (auto& change : changes)
            if (!change.refusedBy)
                refuse(change, error);
        return std::max(refused, 1);
    }
    // Only the refused changes stay in the log, in their order.
    std::vector<ChangeLog::Change> kept;
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (!accepted[i])
            kept.push_back(std::move(changes[i]));
    changes = std::move(kept);
    return refused;
}
