/*
 * Runs its statement text on the connection through Statement, both for layouts and for fetching
 * all rows into a RecordStore. Each method forgets the connection's attachment when the error
 * reports it lost, then rethrows.
 */
#include "platform/db/SqlDataSet.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

SqlDataSet::SqlDataSet(const QString& name, Connection& connection) : name_(name), connection_(connection) {}

void SqlDataSet::setCommandText(const QByteArray& sql, std::vector<DbValue> params) {
    sql_ = sql;
    params_ = std::move(params);
}

std::vector<FieldDef> SqlDataSet::serverFields() {
    try {
        return Statement(connection_, sql_).serverFields();
    } catch (const DbError& error) {
        if (error.isConnectionLost())
            connection_.forgetAttachment();
        throw;
    }
}

RecordLayout SqlDataSet::layout(const std::vector<FieldDef>& fields) {
    try {
        return Statement(connection_, sql_).layout(fields);
    } catch (const DbError& error) {
        if (error.isConnectionLost())
            connection_.forgetAttachment();
        throw;
    }
}

RecordLayout SqlDataSet::fetchAll(const std::vector<FieldDef>& fields, RecordStore& store, BlobPool& blobs) {
    try {
        Statement statement(connection_, sql_);
        RecordLayout layout = statement.layout(fields);
        store.reset(layout.size());
        blobs.clear();
        auto transaction = connection_.startTransaction();
        {
            auto cursor = statement.open(*transaction, params_, layout);
            // One buffer is allocated ahead of each fetch. It joins the rows only when the fetch
            // filled it, and the spare left after the last fetch is given back.
            std::uint8_t* record = store.allocate();
            while (cursor->fetch(record, nullptr)) {
                store.rows().push_back(record);
                record = store.allocate();
            }
            store.unallocateLast();
            // The cursor is closed inside its own scope before the read transaction commits.
            cursor->close();
        }
        transaction->commit();
        return layout;
    } catch (const DbError& error) {
        if (error.isConnectionLost())
            connection_.forgetAttachment();
        throw;
    }
}
