/*
 * Builds, keeps or drops the demo's two databases. The main one is reached through the local
 * server as "localhost:" plus its file and gets the suite's connection parameters, while the
 * tutorial one is named by its file alone. load creates each database empty, then runs the schema
 * script and the data script from the scripts folder. A creation that fails removes what it left,
 * so the next run finds the file missing and builds it again.
 */
#include "demo/DemoDatabases.h"

#include "demo/Note.h"

#include "data/ConnectionSetup.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DemoDatabases::DemoDatabases(const QString& scriptsFolder, const QString& mainFile, const QString& tutorialFile)
    : scriptsFolder_(scriptsFolder), mainFile_(mainFile), tutorialFile_(tutorialFile) {}

QString DemoDatabases::mainLocation() const {
    // For a main file /data/main.fdb this gives localhost:/data/main.fdb, the name both
    // configureMain and createMain use.
    return QStringLiteral("localhost:") + mainFile_;
}

void DemoDatabases::configureMain(Connection& connection) const {
    ConnectionSetup::applySuiteParameters(connection, mainLocation());
}

void DemoDatabases::remove() const {
    // The main file is dropped through the server, while the tutorial file is simply deleted;
    // QFile::remove on an absent file just returns false.
    if (QFile::exists(mainFile_))
        dropMain();
    QFile::remove(tutorialFile_);
}

void DemoDatabases::createMissing() const {
    // Only the file's existence decides, so whatever an earlier run left is reused unless remove
    // ran first.
    if (QFile::exists(mainFile_))
        note(QStringLiteral("keeping the main demo database ") + mainFile_ + QStringLiteral(" (--reset rebuilds it)"));
    else
        createMain();
    if (QFile::exists(tutorialFile_))
        note(QStringLiteral("keeping the tutorial database ") + tutorialFile_ +
             QStringLiteral(" (--reset rebuilds it)"));
    else
        createTutorial();
}

void DemoDatabases::dropMain() const {
    Connection connection;
    configureMain(connection);
    try {
        connection.dropDatabase();
    } catch (const DbError& error) {
        // The server's message is wrapped in advice and still thrown as a DbError, so main reports
        // it like any database failure.
        throw DbError(QStringLiteral("could not drop the old demo database (is the program still running on it?): ") +
                      error.message() + QStringLiteral("; close the programs using it, or delete ") + mainFile_ +
                      QStringLiteral(" by hand"));
    }
}

void DemoDatabases::createMain() const {
    note(QStringLiteral("creating the main demo database ") + mainFile_);
    try {
        load(mainLocation(), QStringLiteral("main-schema.sql"), QStringLiteral("demo-data.sql"));
    } catch (const DbError&) {
        if (QFile::exists(mainFile_))
            dropMain(); // so that the next run starts over instead of keeping half a database
        throw;
    }
}

// The workstation's own database: a local file, no server involved.
void DemoDatabases::createTutorial() const {
    note(QStringLiteral("creating the tutorial database ") + tutorialFile_);
    QDir().mkpath(QFileInfo(tutorialFile_).absolutePath());
    try {
        load(tutorialFile_, QStringLiteral("tutorial-schema.sql"), QStringLiteral("tutorial-demo.sql"));
    } catch (const DbError&) {
        QFile::remove(tutorialFile_);
        throw;
    }
}

void DemoDatabases::load(const QString& location, const QString& schema, const QString& data) const {
    Connection connection;
    ConnectionSetup::applySuiteParameters(connection, location);
    Connection::createDatabase(location, connection.param(QStringLiteral("User_Name")),
                               connection.param(QStringLiteral("Password")));
    // A failure in either script throws, and createMain or createTutorial then removes the
    // half-made database.
    SqlScript::run(connection, scriptsFolder_ + QLatin1Char('/') + schema);
    SqlScript::run(connection, scriptsFolder_ + QLatin1Char('/') + data);
}
