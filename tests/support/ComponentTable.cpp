/*
 * Builds the component table's data chain on a fresh copy of the main database. The statement
 * reads COMPONEN ordered by code, the provider keyed on CODIGO serves it to the client dataset,
 * and the data source exposes that dataset to controls. The seeding methods write rows straight
 * through the connection, so call them before open() to have the rows in the dataset's first load.
 */
#include "ComponentTable.h"

#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include <QLocale>

namespace {
// The field definitions given to the dataset, one per selected column in the same order, with
// display and edit formats for the cost and the expiry.
std::vector<FieldDef> fields() {
    return {FieldDef::text("CODIGO", 20, true),
            FieldDef::text("COMPONENTE", 70),
            FieldDef::text("GRUPO", 5),
            FieldDef::decimal("CUSTOUNITR", 15, 8, "#,##0.0000"),
            FieldDef::timestamp("VALIDADE", "dd/mm/yy", "!99/99/00;1;_"),
            FieldDef::text("CONDARMAZENA", 240)};
}

// A derived table of ten rows with D = 0 to 9, made of one-row selects on RDB$DATABASE joined by
// union all; digits("A") ends in ") A".
QByteArray digits(const char* name) {
    QByteArrayList values;
    for (int digit = 0; digit < 10; ++digit)
        values << "select " + QByteArray::number(digit) + " as D from RDB$DATABASE";
    return "(" + values.join(" union all ") + ") " + name;
}
} // namespace

ComponentTable::ComponentTable(const QString& folder)
    : connection(TestConnection::to(TestDatabases::freshCopy(QStringLiteral("main"), folder))),
      statement(QStringLiteral("SQLDS_Componen"), *connection), provider(QStringLiteral("DSP_Componen"), statement),
      rows(QStringLiteral("Componentes")), source(QStringLiteral("DS_Componentes")) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // decimal comma, as in the pharmacies
    statement.setCommandText(
        "select CODIGO, COMPONENTE, GRUPO, CUSTOUNITR, VALIDADE, CONDARMAZENA from COMPONEN order by CODIGO");
    provider.setKeyFields({"CODIGO"});
    rows.setProvider(&provider);
    rows.setFieldDefs(fields());
    source.setDataSet(&rows);
}

void ComponentTable::seed(int count) {
    for (int number = 1; number <= count; ++number)
        Rows::component(*connection, QByteArray::number(number).rightJustified(6, '0'),
                        "Componente " + QByteArray::number(number));
    // Code 000001 exists only when count is at least 1, so seed(0) updates no row.
    connection->execute("update COMPONEN set CUSTOUNITR = 1234.5 where CODIGO = '000001'");
}

void ComponentTable::seedMany(int count) {
    // Five cross-joined digit tables give N = A + 10B + 100C + 1000E + 10000F + 1, from 1 to
    // 100000, and the parameter keeps the first count of them: seedMany(250) inserts 000001 to
    // 000250. A count above 100000 still yields 100000 rows.
    connection->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) "
                        "select lpad(N, 6, '0'), 'Componente ' || N, 'FIT' from (select A.D + 10 * B.D + 100 * C.D + "
                        "1000 * E.D + 10000 * F.D + 1 as N from " +
                            digits("A") + " cross join " + digits("B") + " cross join " + digits("C") + " cross join " +
                            digits("E") + " cross join " + digits("F") + ") where N <= ?",
                        {count});
}

void ComponentTable::open() {
    rows.open();
}
