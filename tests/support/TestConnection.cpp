/*
 * Makes and configures connections with the suite's parameters: the database location, a role, the
 * sysdba user and the test password.
 */
#include "TestConnection.h"

#include "TestDatabases.h"

std::unique_ptr<Connection> TestConnection::to(const QString& location) {
    // Every connection made here carries the name "QuinDados".
    auto connection = std::make_unique<Connection>(QStringLiteral("QuinDados"));
    configure(*connection, location);
    return connection;
}

void TestConnection::configure(Connection& connection, const QString& location) {
    connection.setParam(QStringLiteral("Database"), location);
    connection.setParam(QStringLiteral("RoleName"), QStringLiteral("RoleName"));
    connection.setParam(QStringLiteral("User_Name"), QStringLiteral("sysdba"));
    connection.setParam(QStringLiteral("Password"), QString::fromLatin1(TestDatabases::password()));
}
