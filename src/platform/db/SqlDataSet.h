#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/DbValue.h"
#include "platform/db/FieldDef.h"
#include "platform/db/RecordLayout.h"
#include "platform/db/RecordStore.h"

#include <QByteArray>
#include <QString>
#include <vector>

class Connection;

// A statement on a connection: runs it and hands over its rows. Values that vary are bound parameters
// (`?` in the text), never pasted into it.
class SqlDataSet {
public:
    SqlDataSet(const QString& name, Connection& connection);

    const QString& name() const { return name_; }
    Connection& connection() { return connection_; }

    void setCommandText(const QByteArray& sql, std::vector<DbValue> params = {});
    const QByteArray& commandText() const { return sql_; }
    const std::vector<DbValue>& params() const { return params_; }

    // Fetches every row in a read transaction committed right after the fetch. Blob columns keep the
    // server's blob ids; the dataset reads a blob when it is first used.
    RecordLayout fetchAll(const std::vector<FieldDef>& fields, RecordStore& store, BlobPool& blobs);
    // The statement prepared and its rows' layout, without running it.
    RecordLayout layout(const std::vector<FieldDef>& fields);
    std::vector<FieldDef> serverFields();

private:
    QString name_;
    Connection& connection_;
    QByteArray sql_;
    std::vector<DbValue> params_;
};
