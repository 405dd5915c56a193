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
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(QString::fromLatin1(dataSet_.commandText()));
    return match.hasMatch() ? match.captured(1).toUpper().toLatin1() : QByteArray();
}

int Provider::apply(ChangeLog& log, const RecordLayout& layout, const BlobPool& blobs, int maxErrors) {
    if (log.count() == 0)
        return 0;
    if (readOnly_)
        throw DbError(QStringLiteral("Cannot modify a read-only dataset"));
    Connection& connection = dataSet_.connection();
    connection.forgetWriteStatements();
    auto& changes = log.changes();
    for (auto& change : changes) {
        change.refusedBy.reset();
    }
    std::vector<bool> accepted(changes.size(), false);
    int refused = 0;
    bool connectionLost = false;
    try {
        auto transaction = connection.startTransaction();
        for (std::size_t i = 0; i < changes.size(); ++i) {
            try {
                const BlobPool& rowBlobs = changes[i].keptBlobs ? *changes[i].keptBlobs : blobs;
                const auto statement =
                    WriteBackBuilder(tableName(), keyFields_, layout, rowBlobs).forChange(changes[i]);
                const qint64 touched =
                    statement ? Statement(connection, statement->sql).execute(*transaction, statement->params) : 1;
                if (touched == 0 && changes[i].kind == ChangeLog::Kind::Modify)
                    throw DbError::rowMissing();
                accepted[i] = true;
            } catch (const DbError& error) {
                changes[i].refusedBy = error;
                ++refused;
                connectionLost = error.isConnectionLost();
                if (connectionLost)
                    throw;
                if (maxErrors >= 0 && refused > maxErrors) {
                    transaction->rollback();
                    return refused;
                }
            }
        }
        transaction->commit();
    } catch (const DbError& error) {
        // the transaction could not start, commit or roll back: nothing of this apply reached the server
        if (error.isConnectionLost() || connectionLost)
            connection.forgetAttachment();
        for (auto& change : changes)
            if (!change.refusedBy)
                change.refusedBy = error;
        return std::max(refused, 1);
    }
    std::vector<ChangeLog::Change> kept;
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (!accepted[i])
            kept.push_back(std::move(changes[i]));
    changes = std::move(kept);
    return refused;
}
