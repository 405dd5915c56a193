#pragma once

#include "platform/db/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"

#include <memory>

// The component table of a fresh database as the controls see it: statement, provider, client dataset and
// data source, ordered by code.
class ComponentTable {
public:
    explicit ComponentTable(const QString& folder);

    // Components 000001, 000002, ... named "Componente 1", ...; the first costs 1234,5.
    void seed(int count);
    // Many components in one statement, for the large-list cases.
    void seedMany(int count);
    void open();

    std::unique_ptr<Connection> connection;
    SqlDataSet statement;
    Provider provider;
    ClientDataSet rows;
    DataSource source;
};
