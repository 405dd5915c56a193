#include "TestDatabases.h"

#include "TestConnection.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUuid>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {
// One folder per test process, so two test runs on one machine never remove each other's databases.
QString serverCopyFolder() {
    return QDir::tempPath() + QStringLiteral("/vorlanx-server-tests-") + QString::number(getpid());
}

void buildTemplate(const QString& path, const QString& script) {
    QFile::remove(path);
    Connection::createDatabase(path, QString::fromLatin1(TestDatabases::user()),
                               QString::fromLatin1(TestDatabases::password()));
    Connection connection;
    TestConnection::configure(connection, path);
    SqlScript::run(connection, TestDatabases::schemaPath(script));
    connection.close();
}

void giveToServer(const QString& path) {
    if (const passwd* account = getpwnam("firebird"))
        if (chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) != 0)
            throw std::runtime_error("cannot hand " + path.toStdString() + " to the server's user");
}
} // namespace

QString TestDatabases::schemaPath(const QString& fileName) {
    return QStringLiteral(VORLANX_SCHEMA_DIR) + QLatin1Char('/') + fileName;
}

QString TestDatabases::templatePath(const QString& name) {
    return QStringLiteral(VORLANX_TEMPLATE_DIR) + QLatin1Char('/') + name + QStringLiteral(".fdb");
}

void TestDatabases::ensureTemplates(bool force) {
    QDir().mkpath(QStringLiteral(VORLANX_TEMPLATE_DIR));
    QLockFile lock(QStringLiteral(VORLANX_TEMPLATE_DIR) + QStringLiteral("/build.lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (force || !QFile::exists(templatePath(QStringLiteral("main"))))
        buildTemplate(templatePath(QStringLiteral("main")), QStringLiteral("main-schema.sql"));
    if (force || !QFile::exists(templatePath(QStringLiteral("tutorial"))))
        buildTemplate(templatePath(QStringLiteral("tutorial")), QStringLiteral("tutorial-schema.sql"));
}

QString TestDatabases::freshCopy(const QString& name, const QString& folder) {
    ensureTemplates();
    const QString path = folder + QLatin1Char('/') + name + QLatin1Char('-') +
                         QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".fdb");
    if (!QFile::copy(templatePath(name), path))
        throw std::runtime_error("cannot copy the template to " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return path;
}

QString TestDatabases::freshServerCopy(const QString& name) {
    const QString folder = serverCopyFolder();
    QDir().mkpath(folder);
    giveToServer(folder);
    const QString path = freshCopy(name, folder);
    giveToServer(path);
    return QStringLiteral("localhost:") + path;
}

void TestDatabases::dropServerCopies() {
    QDir(serverCopyFolder()).removeRecursively();
}

QString TestDatabases::tutorialAtDriveRoot(const QString& driveRoot) {
    ensureTemplates();
    const QString folder = driveRoot + QStringLiteral("/c/quintara");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/tutorial.bd");
    QFile::remove(path);
    if (!QFile::copy(templatePath(QStringLiteral("tutorial")), path))
        throw std::runtime_error("cannot copy the tutorial template to " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return path;
}
