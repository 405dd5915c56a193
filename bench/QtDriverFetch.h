#pragma once

#include <QByteArray>
#include <QString>

// The same statement through Qt's own Firebird driver (QIBASE), every row fetched and its values read.
class QtDriverFetch {
public:
    QtDriverFetch(const QString& location, const QString& user, const QString& password);
    ~QtDriverFetch();
    QtDriverFetch(const QtDriverFetch&) = delete;
    QtDriverFetch& operator=(const QtDriverFetch&) = delete;

    int run(const QByteArray& sql);

private:
    QString connectionName_;
};
