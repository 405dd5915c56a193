/*
 * Chains a read-only Provider over its statement into a ClientDataSet; new text closes the open
 * rows first.
 */
#include "platform/db/SqlQuery.h"

SqlQuery::SqlQuery(const QString& name, Connection& connection)
    : statement_(name, connection), provider_(name, statement_), rows_(name) {
    provider_.setReadOnly(true);
    rows_.setProvider(&provider_);
}

void SqlQuery::setSql(const QByteArray& sql, std::vector<DbValue> params) {
    rows_.close();
    statement_.setCommandText(sql, std::move(params));
}
