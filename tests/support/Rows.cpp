/*
 * Writes rows with a parameterized insert on the given connection and reads result sets through a
 * short-lived statement, provider and client dataset chain, the same classes the screens use,
 * returning the first column as text.
 */
#include "Rows.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"

void Rows::insert(Connection& connection, const QByteArray& table, const QList<QByteArray>& columns,
                  const std::vector<DbValue>& values) {
    // One '?' per column, so columns and values must match in count and order; three columns give
    // "values (?, ?, ?)".
    QByteArrayList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append("?");
    connection.execute("insert into " + table + " (" + QByteArrayList(columns).join(", ") + ") values (" +
                           marks.join(", ") + ")",
                       values);
}

void Rows::component(Connection& connection, const QByteArray& code, const QByteArray& name, const QByteArray& group) {
    insert(connection, "COMPONEN", {"CODIGO", "COMPONENTE", "GRUPO"}, {code, name, group});
}

void Rows::synonym(Connection& connection, const QByteArray& name, const QByteArray& code, const QByteArray& group) {
    insert(connection, "SINONIMO", {"APELIDO", "CODIGO", "GRUPO"}, {name, code, group});
}

QList<QByteArray> Rows::column(Connection& connection, const QByteArray& sql, const std::vector<DbValue>& params) {
    // The three objects live only for this call; being locals declared statement, provider,
    // dataset, they are destroyed in the reverse order.
    SqlDataSet statement(QStringLiteral("rows"), connection);
    statement.setCommandText(sql, params);
    Provider provider(QStringLiteral("rows"), statement);
    ClientDataSet rows(QStringLiteral("rows"));
    rows.setProvider(&provider);
    rows.open();
    QList<QByteArray> values;
    for (int row = 0; row < rows.recordCount(); ++row)
        values.append(rows.field(0).asBytesAt(row));
    return values;
}

QByteArray Rows::single(Connection& connection, const QByteArray& sql, const std::vector<DbValue>& params) {
    const QList<QByteArray> values = column(connection, sql, params);
    // No rows gives an empty byte array, the same as an empty first value.
    return values.isEmpty() ? QByteArray() : values.first();
}
