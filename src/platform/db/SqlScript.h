#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Connection;

// Runs schema and seed scripts: UTF-8 text, statements ending with ';' outside quoted text, "--" starting a
// comment to the end of the line. Statements reach the database in Windows-1252, the connection's character set,
// each committed as it runs; a script's own "commit" therefore has nothing left to do and is skipped.
class SqlScript {
public:
    // The statements to run, as Windows-1252 bytes. Throws DbError naming the statement when its text holds a
    // character Windows-1252 has no byte for, rather than storing '?' in its place.
    static QList<QByteArray> statements(const QByteArray& utf8Script);
    static void run(Connection& connection, const QString& scriptPath);
};
