#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <QList>
#include <vector>

class Connection;

// Fills and reads test rows straight on the server, outside any dataset.
class Rows {
public:
    static void insert(Connection& connection, const QByteArray& table, const QList<QByteArray>& columns,
                       const std::vector<DbValue>& values);
    static void component(Connection& connection, const QByteArray& code, const QByteArray& name,
                          const QByteArray& group = "FIT");
    static void synonym(Connection& connection, const QByteArray& name, const QByteArray& code,
                        const QByteArray& group = "FIT");
    // Every value of one column, in the order given, as text.
    static QList<QByteArray> column(Connection& connection, const QByteArray& sql,
                                    const std::vector<DbValue>& params = {});
    static QByteArray single(Connection& connection, const QByteArray& sql, const std::vector<DbValue>& params = {});
};
