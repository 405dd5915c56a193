/*
 * Wires the dollar rate's read-only chain (statement, provider, client rows, data source) on a
 * connection of its own, which DataModuleCreate later points at the main database.
 */
#include "data/UDM2.h"

#include "data/ChainFields.h"
#include "data/ConnectionSetup.h"

TDM2* DM2 = nullptr;

TDM2::TDM2()
    : SQLConnection1(QStringLiteral("QuinDados")), SQLDS_CotDolar(QStringLiteral("SQLDS_CotDolar"), SQLConnection1),
      DSP_CotDolar(QStringLiteral("DSP_CotDolar"), SQLDS_CotDolar), CotDolar(QStringLiteral("CotDolar")),
      DS_CotDolar(QStringLiteral("DS_CotDolar")) {
    ConnectionSetup::applySuiteParameters(SQLConnection1, QString::fromLatin1(ConnectionSetup::BuiltInMainDatabase));
    SQLDS_CotDolar.setCommandText("select COTDOLAR from COTDOLAR");
    DSP_CotDolar.setReadOnly(true);
    CotDolar.setProvider(&DSP_CotDolar);
    CotDolar.setFieldDefs(ChainFields::cotDolar());
    DS_CotDolar.setDataSet(&CotDolar);
}

TDM2::~TDM2() {
    // The global is cleared only while it still names this module, so a newer instance keeps its
    // pointer.
    if (DM2 == this)
        DM2 = nullptr;
}

void TDM2::DataModuleCreate() {
    ConnectionSetup::configureMainDatabase(SQLConnection1);
}
