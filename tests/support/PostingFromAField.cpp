/*
 * Seeds one component and its stock lot on the server and declares the data-driven cases for
 * posting from a field. Each row names the edited control, the text typed into it, a statement
 * that reads back what was stored, and the text that statement is expected to return.
 */
#include "PostingFromAField.h"

#include "Rows.h"
#include "ScreenFixture.h"

#include "platform/db/Decimal.h"

#include <QtTest>

void PostingFromAField::seed(ScreenFixture& screen) {
    // Values are parsed at eight decimal places like the decimal columns, and each parse must
    // succeed.
    const auto number = [](const char* text) { return DbValue(*Decimal::parse(text, 8)); };
    Rows::insert(screen.server(), "COMPONEN",
                 {"CODIGO", "COMPONENTE", "GRUPO", "CUSTOUNITR", "MULTIPLICADOR", "DIVISORUNID", "PRECOR"},
                 {QByteArray("000001"), QByteArray("Camomila"), QByteArray("FIT"), number("0.31"), number("2.5"),
                  number("1"), number("0.31")});
    Rows::insert(
        screen.server(), "ESTLOTE", {"CODIGO", "LOTE", "FORNECEDOR", "VALIDADE", "LABORATORIO"},
        {QByteArray("000001"), QByteArray("L100"), QByteArray("Flora Viva"), QDate(2027, 3, 31), QByteArray("Lab")});
}

void PostingFromAField::addCases() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("expected");
    // The expected price 25 is the typed cost 10 times the seeded multiplier 2.5, both read back
    // with eight places.
    QTest::newRow("cost: price recomputed") << "DBEdit2"
                                            << "10" << QByteArray("select CUSTOUNITR || '/' || PRECOR from COMPONEN")
                                            << QByteArray("10.00000000/25.00000000");
    // Typed in capitals and expected back in small letters.
    QTest::newRow("unit in small letters") << "DBEditUnid"
                                           << "ML" << QByteArray("select UNID from COMPONEN") << QByteArray("ml");
    // Typing the seeded lot code is expected to copy lot L100's supplier and expiry from ESTLOTE
    // onto the component.
    QTest::newRow("lot with its supplier and expiry")
        << "DBEdit5"
        << "L100" << QByteArray("select LOTE || '/' || FORNECEDOR || '/' || cast(VALIDADE as date) from COMPONEN")
        << QByteArray("L100/Flora Viva/2027-03-31");
}
