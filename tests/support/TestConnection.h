#pragma once

#include "platform/db/Connection.h"

#include <memory>

// A connection configured as the suite's connections are, on a test database location.
class TestConnection {
public:
    static std::unique_ptr<Connection> to(const QString& location);
    static void configure(Connection& connection, const QString& location);
};
