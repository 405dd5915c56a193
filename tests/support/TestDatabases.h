#pragma once

#include <QString>
#include <QTemporaryDir>

// Fresh databases for tests, copied from templates built once per test run from the schema scripts.
class TestDatabases {
public:
    // Builds the templates (again when forced). Safe to call from every test process.
    static void ensureTemplates(bool force = false);
    static QString templatePath(const QString& name); // "main" or "tutorial"

    // Copies a template into the folder as a new database file and returns its path.
    static QString freshCopy(const QString& name, const QString& folder);
    // A fresh copy that the local server may open (owned by its user), and its server location.
    static QString freshServerCopy(const QString& name);
    static void dropServerCopies();
    // Hands a file or folder to the server's user (when there is one); a link is refused, not followed.
    static void giveToServer(const QString& path);
    // A fresh tutorial database where the module looks for it: C:\QUINTARA\TUTORIAL.BD under the drive root.
    static QString tutorialAtDriveRoot(const QString& driveRoot);

    static QString schemaPath(const QString& fileName);
    static const char* user() { return "SYSDBA"; }
    static const char* password() { return "northwind"; }
};
