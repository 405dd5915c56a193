#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/ChangeLog.h"
#include "platform/db/LinkedStatement.h"
#include "platform/db/RecordLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class SqlDataSet;
class Transaction;

// Writes a client dataset's change log back to the table of its statement's FROM clause, one statement
// per row, finding rows by the write-back key alone: an UPDATE of the changed columns, an INSERT of the
// columns that have a value, or a DELETE.
class Provider {
public:
    Provider(const QString& name, SqlDataSet& dataSet);

    const QString& name() const { return name_; }
    SqlDataSet& dataSet() { return dataSet_; }

    void setKeyFields(const QList<QByteArray>& keyFields) { keyFields_ = keyFields; }
    const QList<QByteArray>& keyFields() const { return keyFields_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }

    // Statements that go with a change, run before or after its own, all or nothing with it.
    struct Linked {
        std::vector<LinkedStatement> before;
        std::vector<LinkedStatement> after;
    };
    std::function<Linked(const ChangeLog::Change&)> linkedStatements;

    // The table named after FROM in the statement, upper-cased.
    QByteArray tableName() const;

    // Sends the log in one transaction. Up to maxErrors refused rows are tolerated (the rest is committed
    // and only the refused rows stay in the log, with the server's reason); one more rolls everything back
    // and the whole log stays. A negative limit tolerates any number. Returns the number of refused rows.
    int apply(ChangeLog& log, const RecordLayout& layout, const BlobPool& blobs, int maxErrors);

private:
    void applyChange(Transaction& transaction, const ChangeLog::Change& change, const RecordLayout& layout,
                     const BlobPool& blobs);
    void writeBack(Transaction& transaction, const ChangeLog::Change& change, const RecordLayout& layout,
                   const BlobPool& blobs);

    QString name_;
    SqlDataSet& dataSet_;
    QList<QByteArray> keyFields_;
    bool readOnly_ = false;
};
