/*
 * Runs a UTF-8 SQL script file statement by statement on a connection. The text is split at
 * semicolons outside quotes, with -- comments dropped, and empty statements and bare commit lines
 * are skipped. Each statement must convert to Windows-1252 and back unchanged before it is
 * executed immediately.
 */
#include "platform/db/SqlScript.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include "platform/text/Win1252.h"

#include <QFile>

namespace {

QList<QString> splitStatements(const QString& script) {
    QList<QString> statements;
    QString current;
    QChar openQuote; // null outside quoted text
    for (qsizetype at = 0; at < script.size(); ++at) {
        const QChar character = script.at(at);
        if (openQuote.isNull() && character == QLatin1Char('-') && script.mid(at, 2) == QLatin1String("--")) {
            const qsizetype lineEnd = script.indexOf(QLatin1Char('\n'), at);
            // Stopping one before the newline keeps it in the text after the loop's increment, so
            // words on either side of a comment stay apart.
            at = lineEnd < 0 ? script.size() : lineEnd - 1;
            continue;
        }
        if (openQuote.isNull() && character == QLatin1Char(';')) {
            statements.append(current.trimmed());
            current.clear();
            continue;
        }
        // A doubled quote inside quoted text closes and reopens it, which leaves it open.
        if (openQuote.isNull() && (character == QLatin1Char('\'') || character == QLatin1Char('"')))
            openQuote = character;
        else if (character == openQuote)
            openQuote = QChar();
        current.append(character);
    }
    // Text after the last semicolon is kept as a statement too; empty ones are dropped by the
    // caller.
    statements.append(current.trimmed());
    return statements;
}

QByteArray inWindows1252(const QString& statement) {
    const QByteArray bytes = Win1252::fromUnicode(statement);
    // A round trip that differs shows a character Windows-1252 cannot hold, so the statement is
    // refused rather than sent altered.
    if (Win1252::toUnicode(bytes) != statement)
        throw DbError(QStringLiteral("the script holds a character that Windows-1252 cannot store, in: ") +
                      statement.left(200));
    return bytes;
}

} // namespace

QList<QByteArray> SqlScript::statements(const QByteArray& utf8Script) {
    QList<QByteArray> result;
    for (const QString& statement : splitStatements(QString::fromUtf8(utf8Script)))
        if (!statement.isEmpty() && statement.compare(QLatin1String("commit"), Qt::CaseInsensitive) != 0)
            result.append(inWindows1252(statement));
    return result;
}

void SqlScript::run(Connection& connection, const QString& scriptPath) {
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("cannot read ") + scriptPath + QStringLiteral(": ") + file.errorString());
    for (const QByteArray& statement : statements(file.readAll())) {
        try {
            connection.executeImmediate(statement);
        } catch (const DbError& error) {
            // Statements before the failing one have already been executed. The error is rethrown
            // with the script path and the first 200 characters of the statement, keeping the
            // server's codes.
            throw DbError(scriptPath + QStringLiteral(": ") + error.message() + QStringLiteral("\nin: ") +
                              Win1252::toUnicode(statement.left(200)),
                          error.codes(), error.sqlCode());
        }
    }
}
