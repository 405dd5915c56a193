/*
 * Splits a script into statements and runs each one on its own, in file order.
 */
#include "SqlScript.h"

#include "platform/db/Connection.h"

#include <QFile>
#include <stdexcept>

QList<QByteArray> SqlScript::statements(const QByteArray& script) {
    QByteArray withoutComments;
    // Comment lines are dropped whole before splitting on ';', so a ';' inside a comment line
    // never splits a statement.
    for (const QByteArray& line : script.split('\n'))
        if (!line.trimmed().startsWith("--"))
            withoutComments += line + '\n';
    QList<QByteArray> result;
    for (const QByteArray& part : withoutComments.split(';'))
        if (!part.trimmed().isEmpty())
            result.append(part.trimmed());
    return result;
}

void SqlScript::run(Connection& connection, const QString& scriptPath) {
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + scriptPath.toStdString());
    // Each statement is executed directly, without being prepared first.
    for (const QByteArray& statement : statements(file.readAll()))
        connection.executeImmediate(statement);
}
