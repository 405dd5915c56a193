#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Connection;

// Runs the schema and seed scripts kept beside the tests: statements end with ';', lines starting
// with "--" are comments.
class SqlScript {
public:
    static QList<QByteArray> statements(const QByteArray& script);
    static void run(Connection& connection, const QString& scriptPath);
};
