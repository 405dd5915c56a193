#pragma once

#include "platform/db/Cursor.h"
#include "platform/db/DbValue.h"
#include "platform/db/FieldDef.h"
#include "platform/db/RecordLayout.h"

#include <QByteArray>
#include <memory>
#include <vector>

class Connection;
class Transaction;

// A statement text with `?` for each bound value, prepared once per connection.
class Statement {
public:
    Statement(Connection& connection, const QByteArray& sql);

    // Rows touched by an INSERT, UPDATE or DELETE.
    qint64 execute(Transaction& transaction, const std::vector<DbValue>& params = {});

    // Whether a SELECT finds a row (a `with lock` one also locks it until the transaction ends).
    bool findsRow(Transaction& transaction, const std::vector<DbValue>& params = {});

    RecordLayout layout(const std::vector<FieldDef>& fields);
    std::vector<FieldDef> serverFields();
    // The server's access plan, as isql shows it.
    QByteArray plan();
    std::unique_ptr<Cursor> open(Transaction& transaction, const std::vector<DbValue>& params,
                                 const RecordLayout& layout);

private:
    Connection& connection_;
    QByteArray sql_;
};
