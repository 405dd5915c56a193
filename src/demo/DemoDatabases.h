#pragma once

#include <QString>

class Connection;

// The two demo databases, built from the schema and demo-data scripts: the suite's main database on the local
// server, and the workstation's tutorial database, a local file the embedded engine opens.
class DemoDatabases {
public:
    DemoDatabases(const QString& scriptsFolder, const QString& mainFile, const QString& tutorialFile);

    // Drops both, so that they are made again from the scripts.
    void remove() const;
    // Creates those that are missing and keeps the others.
    void createMissing() const;
    // The main database as the server names it; the connection carries the suite's parameters.
    void configureMain(Connection& connection) const;

private:
    QString mainLocation() const;
    void createMain() const;
    void createTutorial() const;
    void dropMain() const;
    void load(const QString& location, const QString& schema, const QString& data) const;

    QString scriptsFolder_;
    QString mainFile_;
    QString tutorialFile_;
};
