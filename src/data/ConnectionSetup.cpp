/*
 * Fills a connection's parameters for the suite, and points the main-database connection at the
 * server address from the settings, using the client library that the path file names.
 */
#include "data/ConnectionSetup.h"

#include "data/ClientLibraryPath.h"

#include "platform/db/Connection.h"
#include "platform/text/Win1252.h"
#include "settings/SuiteSettings.h"

const char* const ConnectionSetup::MainDatabaseSuffix = ":C:\\quintara\\dados\\quintara.bd";
const char* const ConnectionSetup::BuiltInMainDatabase = "c:\\quintara\\Dados\\Quintara.bd";
const char* const ConnectionSetup::TutorialDatabase = "C:\\QUINTARA\\TUTORIAL.BD";

// Every call sets the same fixed list in order, with only Database varying. Entries with empty
// values are passed to setParam as well.
void ConnectionSetup::applySuiteParameters(Connection& connection, const QString& database) {
    const QList<QPair<QString, QString>> parameters = {
        {QStringLiteral("DriverName"), QStringLiteral("Interbase")},
        {QStringLiteral("Database"), database},
        {QStringLiteral("RoleName"), QStringLiteral("RoleName")},
        {QStringLiteral("User_Name"), QStringLiteral("sysdba")},
        {QStringLiteral("Password"), QStringLiteral("northwind")},
        {QStringLiteral("ServerCharSet"), QString()},
        {QStringLiteral("SQLDialect"), QStringLiteral("3")},
        {QStringLiteral("BlobSize"), QStringLiteral("-1")},
        {QStringLiteral("CommitRetain"), QStringLiteral("False")},
        {QStringLiteral("WaitOnLocks"), QStringLiteral("True")},
        {QStringLiteral("ErrorResourceFile"), QString()},
        {QStringLiteral("LocaleCode"), QStringLiteral("0000")},
        {QStringLiteral("Interbase TransIsolation"), QStringLiteral("ReadCommited")},
        {QStringLiteral("Trim Char"), QStringLiteral("False")},
    };
    for (const auto& [name, value] : parameters)
        connection.setParam(name, value);
}

// The library is read first, so a path file that throws leaves the connection untouched. The
// connection is closed before the location changes. With a server address "srv", the location
// becomes "srv:C:\quintara\dados\quintara.bd".
void ConnectionSetup::configureMainDatabase(Connection& connection) {
    const QByteArray library = ClientLibraryPath::fromPathFile();
    connection.setClientLibrary(library);
    connection.close();
    connection.setParam(QStringLiteral("DataBase"),
                        Win1252::toUnicode(SuiteSettings::instance().centralServerAddress()) +
                            QString::fromLatin1(MainDatabaseSuffix));
}
