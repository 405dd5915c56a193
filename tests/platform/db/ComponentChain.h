// One chain over the component table, shared by the client-dataset and the server tests.
#pragma once

#include "platform/db/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"

// The list statement the chain reads: only rows of group FIT, sorted by name. add() fixes GRUPO to
// FIT so that appended rows still match this filter.
inline const QByteArray ComponentList =
    "select CODIGO, COMPONENTE, GRUPO, CUSTOUNITR, MULTIPLICADOR, QDEESTOQUE, VALIDADE, "
    "FICHATECNICA, TEMPOMANIP from COMPONEN where GRUPO = 'FIT' order by COMPONENTE";

// Field definitions in the same order as the nine selected columns. CODIGO alone gets the extra
// true flag, and it is also the key field the constructor gives the provider.
inline std::vector<FieldDef> componentFields() {
    return {FieldDef::text("CODIGO", 20, true),
            FieldDef::text("COMPONENTE", 70),
            FieldDef::text("GRUPO", 5),
            FieldDef::decimal("CUSTOUNITR", 15, 8, "#,##0.0000"),
            FieldDef::decimal("MULTIPLICADOR", 18, 8, "#,##0.0000"),
            FieldDef::floating("QDEESTOQUE", "#,###,##0.0000"),
            FieldDef::timestamp("VALIDADE", "dd/mm/yy", "!99/99/00;1;_"),
            FieldDef::blob("FICHATECNICA"),
            FieldDef::integer("TEMPOMANIP")};
}

// One chain over the component table: statement, provider, client dataset.
struct ComponentChain {
    // Members are built in declaration order, statement then provider then rows. The provider can
    // therefore take the statement by reference, and the body links rows to the provider only once
    // both exist.
    explicit ComponentChain(Connection& connection)
        : statement(QStringLiteral("SQLDS"), connection), provider(QStringLiteral("DSP"), statement),
          rows(QStringLiteral("Componentes")) {
        statement.setCommandText(ComponentList);
        provider.setKeyFields({"CODIGO"});
        rows.setProvider(&provider);
        rows.setFieldDefs(componentFields());
    }
    // Appends a row to the client dataset, fills code, name and group FIT, and posts it. The fixed
    // group keeps the row inside ComponentList's WHERE clause.
    void add(const QByteArray& code, const QByteArray& name) {
        rows.append();
        rows.fieldByName("CODIGO").setAsBytes(code);
        rows.fieldByName("COMPONENTE").setAsBytes(name);
        rows.fieldByName("GRUPO").setAsBytes("FIT");
        rows.post();
    }
    SqlDataSet statement;
    Provider provider;
    ClientDataSet rows;
};
