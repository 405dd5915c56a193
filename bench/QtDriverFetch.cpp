/*
 * Reads the same statement through Qt's QIBASE driver with the WIN1252 character set. The
 * connection is registered under a fixed name and looked up again for each `run`. Each run opens a
 * transaction, walks the result forward only, reads every column of every row and commits.
 */
#include "QtDriverFetch.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

QtDriverFetch::QtDriverFetch(const QString& location, const QString& user, const QString& password)
    : connectionName_(QStringLiteral("bench-qibase")) {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName_);
    database.setDatabaseName(location);
    database.setUserName(user);
    database.setPassword(password);
    // The same character set `BareFetch` uses, so text conversion costs are comparable.
    database.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=WIN1252"));
    if (!database.open())
        throw std::runtime_error(database.lastError().text().toStdString());
}

QtDriverFetch::~QtDriverFetch() {
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

int QtDriverFetch::run(const QByteArray& sql) {
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    database.transaction();
    int rows = 0;
    {
        QSqlQuery query(database);
        // Forward-only, so the driver need not keep rows already passed.
        query.setForwardOnly(true);
        if (!query.exec(QString::fromLatin1(sql)))
            throw std::runtime_error(query.lastError().text().toStdString());
        const int columns = query.record().count();
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                query.value(column);
            ++rows;
        }
    }
    database.commit();
    return rows;
}
