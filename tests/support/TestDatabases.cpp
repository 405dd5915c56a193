/*
 * Hands out fresh database copies for tests. Templates of the main and tutorial databases are
 * built from the schema scripts under a lock file, so parallel test processes do not build them at
 * once, and each request copies a template. Copies for the server go into a per-process folder
 * handed to the server's account, remembered in a static until dropServerCopies removes it.
 */
#include "TestDatabases.h"

#include "TestConnection.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUuid>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {
QString& currentServerCopyFolder() {
    // Empty until serverCopyFolder makes the folder, and emptied again by dropServerCopies.
    static QString folder;
    return folder;
}

// One folder per test process, so two test runs on one machine never remove each other's databases. Its name
// is not foreseeable and it is made anew, so that nothing planted there beforehand is handed to the server.
QString serverCopyFolder() {
    QString& folder = currentServerCopyFolder();
    if (folder.isEmpty()) {
        // mkdtemp replaces the six X's in place and creates the folder with access for its owner
        // only.
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vorlanx-server-tests-XXXXXX"));
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the server's test databases");
        folder = QFile::decodeName(pattern);
    }
    return folder;
}

void buildTemplate(const QString& path, const QString& script) {
    // Removes any earlier file first, as on a forced rebuild, so the database is created on a free
    // path.
    QFile::remove(path);
    Connection::createDatabase(path, QString::fromLatin1(TestDatabases::user()),
                               QString::fromLatin1(TestDatabases::password()));
    Connection connection;
    TestConnection::configure(connection, path);
    SqlScript::run(connection, TestDatabases::schemaPath(script));
    connection.close();
}

} // namespace

// A link is never followed: what it points to stays its owner's.
void TestDatabases::giveToServer(const QString& path) {
    // When no such account exists, nothing is handed over and no error is raised.
    const passwd* account = getpwnam("firebird");
    if (!account)
        return;
    // The owner is changed through this descriptor, so it applies to the very file that was
    // opened.
    const int handle = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool given = handle >= 0 && fchown(handle, account->pw_uid, account->pw_gid) == 0;
    if (handle >= 0)
        close(handle);
    if (!given)
        throw std::runtime_error("cannot hand " + path.toStdString() + " to the server's user");
}

QString TestDatabases::schemaPath(const QString& fileName) {
    return QStringLiteral(VORLANX_SCHEMA_DIR) + QLatin1Char('/') + fileName;
}

QString TestDatabases::templatePath(const QString& name) {
    return QStringLiteral(VORLANX_TEMPLATE_DIR) + QLatin1Char('/') + name + QStringLiteral(".fdb");
}

void TestDatabases::ensureTemplates(bool force) {
    QDir().mkpath(QStringLiteral(VORLANX_TEMPLATE_DIR));
    QLockFile lock(QStringLiteral(VORLANX_TEMPLATE_DIR) + QStringLiteral("/build.lock"));
    // A lock older than 120000 ms (two minutes) is taken as left by a dead process and broken.
    lock.setStaleLockTime(120000);
    // Held until the function returns and the QLockFile is destroyed.
    lock.lock();
    // force rebuilds both templates even when they already exist.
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
    // Read and write for owner and group, nothing for others.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return path;
}

QString TestDatabases::freshServerCopy(const QString& name) {
    const QString folder = serverCopyFolder();
    // The folder is handed over first, then the copy inside it.
    giveToServer(folder);
    const QString path = freshCopy(name, folder);
    giveToServer(path);
    // The "localhost:" prefix is what FreezingProxy::through strips up to its colon.
    return QStringLiteral("localhost:") + path;
}

void TestDatabases::dropServerCopies() {
    QString& folder = currentServerCopyFolder();
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    // Cleared even when already empty, so the next freshServerCopy makes a new folder.
    folder.clear();
}

QString TestDatabases::tutorialAtDriveRoot(const QString& driveRoot) {
    ensureTemplates();
    const QString folder = driveRoot + QStringLiteral("/c/quintara");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/tutorial.bd");
    // The name here is fixed, and QFile::copy does not overwrite, so an earlier copy is removed
    // first.
    QFile::remove(path);
    if (!QFile::copy(templatePath(QStringLiteral("tutorial")), path))
        throw std::runtime_error("cannot copy the tutorial template to " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return path;
}
