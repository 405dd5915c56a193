#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
class IStatement;
} // namespace Firebird

class Transaction;

// One attachment to a database, opened on first use and kept open. Configured like the suite's
// connections: a name, a client library and a parameter list (names matched without regard to case).
// The location is either `host:path` on a server or a local file opened through the embedded engine.
class Connection {
public:
    explicit Connection(const QString& connectionName = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& connectionName() const { return connectionName_; }
    void setConnectionName(const QString& name) { connectionName_ = name; }

    QByteArray clientLibrary() const { return clientLibrary_; }
    void setClientLibrary(const QByteArray& library) { clientLibrary_ = library; }

    void setParam(const QString& name, const QString& value);
    QString param(const QString& name) const;
    const QList<QPair<QString, QString>>& params() const { return params_; }

    // The database location in the parameter list ("Database").
    QString database() const { return param(QStringLiteral("Database")); }

    bool isOpen() const { return attachment_ != nullptr; }
    void open();
    void close();

    std::unique_ptr<Transaction> startTransaction();
    // Runs one statement in a transaction of its own, committed at once; returns the rows it touched.
    qint64 execute(const QByteArray& sql, const std::vector<DbValue>& params = {});
    // Runs a statement without keeping it prepared (schema scripts), committed at once.
    void executeImmediate(const QByteArray& sql);

    // Creates a database file (a location as for open) with the WIN1252 default character set.
    static void createDatabase(const QString& location, const QString& user, const QString& password);
    // Removes the database this connection names; the server refuses while another attachment is open.
    void dropDatabase();
    // The path the client is given for a location: a drive-letter path is mapped to a local file.
    static QByteArray clientPath(const QString& location);

    // For the client layer: the open attachment and the statements prepared on it.
    Firebird::IAttachment* attachment();
    Firebird::IStatement* prepared(const QByteArray& sql);
    // Called when the server reports a lost connection: nothing more is asked of the attachment (its handles
    // are let go without a word to the server), and the next use attaches again.
    void forgetAttachment();
    // Changes each time an attachment is forgotten: what was started on an earlier one is dead.
    unsigned generation() const { return generation_; }
    // Releases the prepared statements that write, so that the next ones follow the schema as it is now.
    void forgetWriteStatements();

private:
    QByteArray parameterBlock() const;
    void releasePrepared();

    QString connectionName_;
    QByteArray clientLibrary_ = "gds32.dll";
    QList<QPair<QString, QString>> params_;
    Firebird::IAttachment* attachment_ = nullptr;
    unsigned generation_ = 0;
    std::map<QByteArray, Firebird::IStatement*> prepared_;
};
