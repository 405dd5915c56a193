#pragma once

#include <QString>

class Connection;

// The suite's connection parameters, and the set-up that points a main-database connection at the
// server named in the settings, with the client library the path file names.
class ConnectionSetup {
public:
    static const char* const MainDatabaseSuffix;  // ":C:\quintara\dados\quintara.bd"
    static const char* const BuiltInMainDatabase; // "c:\quintara\Dados\Quintara.bd"
    static const char* const TutorialDatabase;    // "C:\QUINTARA\TUTORIAL.BD"

    // The parameter list every connection of the module carries.
    static void applySuiteParameters(Connection& connection, const QString& database);
    // Client library from the path file, then the location from the server address. A path file that
    // cannot be read throws before anything is changed.
    static void configureMainDatabase(Connection& connection);
};
