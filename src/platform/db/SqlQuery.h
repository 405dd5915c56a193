#pragma once

#include "platform/db/ClientDataSet.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"

// A plain query for one-row answers: set its text, open it, read its fields by name.
class SqlQuery {
public:
    SqlQuery(const QString& name, Connection& connection);

    void setSql(const QByteArray& sql, std::vector<DbValue> params = {});
    void open() { rows_.open(); }
    void close() { rows_.close(); }
    bool active() const { return rows_.active(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int recordCount() const { return rows_.recordCount(); }
    Field& fieldByName(const QByteArray& name) const { return rows_.fieldByName(name); }

private:
    SqlDataSet statement_;
    Provider provider_;
    ClientDataSet rows_;
};
