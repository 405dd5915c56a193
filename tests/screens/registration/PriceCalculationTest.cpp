// The cost check on leaving the cost field and the prices it recomputes, on a real database and dollar rate.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "ScreenFixture.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "settings/SuiteSettings.h"

#include <QtTest>

namespace {
// The whole text the recorder must hold when a cost is refused; the comparison is exact, so the \r
// line break and the quoted least value are part of it.
const QString CostRefused =
    QStringLiteral("Atenção: O Valor Unitário não pode ser menor que \"R$ 0.0001\",\rFavor Corrigir!");
}

class PriceCalculationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    // Reads the column from the current record of DM->Componentes, which the price test leaves in
    // Edit, so it gives the unposted value the calculation wrote.
    QByteArray componentValue(const char* column) { return DM->Componentes.fieldByName(column).asBytes(); }
    // Writes the rate to every COTDOLAR row straight on the server, in hundredths: setRate(500) is
    // the rate 5 the data rows assume, and setRate(600) is the rate 6.
    void setRate(int units) { screen->server().execute("update COTDOLAR set COTDOLAR = ?", {Decimal{units, 2}}); }
    // Types the cost and leaves the field with Enter.
    void enterCost(const QString& cost) {
        EditingSteps::typeOver(form().DBEdit2, cost);
        // Enter is what leaves the field here, so it is what runs the cost check and the
        // recalculation.
        EditingSteps::press(Qt::Key_Return);
    }
    void seedPricedComponent(const QByteArray& dollarCost, const QByteArray& multiplier, const QByteArray& divisor) {
        // Correction 1.2, dilution 2 and the old prices 7 and 8 are fixed, so a row that expects 7
        // or 8 shows that the prices were left as they were.
        EditingSteps::seedComponent(*screen, "000001", "Camomila",
                                    {{"CUSTOUNITUS", EditingSteps::number(dollarCost)},
                                     {"MULTIPLICADOR", EditingSteps::number(multiplier)},
                                     {"DIVISORUNID", EditingSteps::number(divisor)},
                                     {"FATORCORRECAO", EditingSteps::number("1.2")},
                                     {"FATORDILUICAO", EditingSteps::number("2")},
                                     {"PRECOUS", EditingSteps::number("7")},
                                     {"PRECOR", EditingSteps::number("8")}});
    }

private slots:
    // init and cleanup also run around each data row, so every row starts from its own
    // ScreenFixture.
    void init() { screen = std::make_unique<ScreenFixture>(); }
    void cleanup() { screen.reset(); }

    // An empty QByteArray leaves a value unset. With rate 5, cost 10, multiplier 2.5 and divisor
    // 1, the price in reais is 10 × 2.5 / 1 = 25; correction makes it 25 × 1.2 = 30, dilution
    // makes it 25 × 2 = 50, and both make it 60.
    void pricesFollowTheCostTheFactorsAndTheSettings_data() {
        QTest::addColumn<QByteArray>("dollarCost");
        QTest::addColumn<QString>("typedCost");
        QTest::addColumn<QByteArray>("multiplier");
        QTest::addColumn<QByteArray>("divisor");
        QTest::addColumn<QByteArray>("correction");
        QTest::addColumn<QByteArray>("dilution");
        QTest::addColumn<QByteArray>("costInReais");
        QTest::addColumn<QByteArray>("priceInDollars");
        QTest::addColumn<QByteArray>("priceInReais");
        // correction factor 1.2, dilution factor 2, dollar rate 5, prices 7 and 8 before
        QTest::newRow("both settings off")
            << QByteArray() << "10" << QByteArray("2.5") << QByteArray("1") << QByteArray() << QByteArray()
            << QByteArray("10") << QByteArray("0") << QByteArray("25");
        QTest::newRow("correction on") << QByteArray() << "10" << QByteArray("2.5") << QByteArray("1")
                                       << QByteArray("Sim") << QByteArray() << QByteArray("10") << QByteArray("0")
                                       << QByteArray("30");
        QTest::newRow("dilution on") << QByteArray() << "10" << QByteArray("2.5") << QByteArray("1") << QByteArray()
                                     << QByteArray("Sim") << QByteArray("10") << QByteArray("0") << QByteArray("50");
        QTest::newRow("both on") << QByteArray() << "10" << QByteArray("2.5") << QByteArray("1") << QByteArray("Sim")
                                 << QByteArray("Sim") << QByteArray("10") << QByteArray("0") << QByteArray("60");
        // Only the exact text Sim switches a setting on, so SIM and sim leave the price at 25.
        QTest::newRow("settings in other letter case are off")
            << QByteArray() << "10" << QByteArray("2.5") << QByteArray("1") << QByteArray("SIM") << QByteArray("sim")
            << QByteArray("10") << QByteArray("0") << QByteArray("25");
        // A dollar cost of 3 replaces the typed 10. The cost in reais is 3 × 5 = 15, the price in
        // dollars 3 × 2 / 1 = 6 and the price in reais 15 × 2 = 30. With both settings on these
        // become 14.4 and 72.
        QTest::newRow("dollar cost replaces the cost in reais")
            << QByteArray("3") << "10" << QByteArray("2") << QByteArray("1") << QByteArray() << QByteArray()
            << QByteArray("15") << QByteArray("6") << QByteArray("30");
        QTest::newRow("dollar cost, both on")
            << QByteArray("3") << "10" << QByteArray("2") << QByteArray("1") << QByteArray("Sim") << QByteArray("Sim")
            << QByteArray("15") << QByteArray("14.4") << QByteArray("72");
        // With divisor 0 the cost in reais is still updated, but the old prices stay: 7 and 8 with
        // a dollar cost, and 8 in reais with a dollar price of 0 without one.
        QTest::newRow("divisor 0, dollar cost")
            << QByteArray("3") << "10" << QByteArray("2") << QByteArray("0") << QByteArray("Sim") << QByteArray("Sim")
            << QByteArray("15") << QByteArray("7") << QByteArray("8");
        QTest::newRow("divisor 0, cost in reais")
            << QByteArray() << "10" << QByteArray("2") << QByteArray("0") << QByteArray("Sim") << QByteArray("Sim")
            << QByteArray("10") << QByteArray("0") << QByteArray("8");
        // No multiplier gives the price 0. A negative divisor is not refused and gives 10 × 2.5 /
        // -1 = -25.
        QTest::newRow("empty multiplier") << QByteArray() << "10" << QByteArray() << QByteArray("1") << QByteArray()
                                          << QByteArray() << QByteArray("10") << QByteArray("0") << QByteArray("0");
        QTest::newRow("negative divisor")
            << QByteArray() << "10" << QByteArray("2.5") << QByteArray("-1") << QByteArray() << QByteArray()
            << QByteArray("10") << QByteArray("0") << QByteArray("-25");
        // 2 × 1 / 3 is stored with eight decimals, as 0.66666667.
        QTest::newRow("stored at the field's precision")
            << QByteArray() << "2" << QByteArray("1") << QByteArray("3") << QByteArray() << QByteArray()
            << QByteArray("2") << QByteArray("0") << QByteArray("0.66666667");
    }
    void pricesFollowTheCostTheFactorsAndTheSettings() {
        QFETCH(QByteArray, dollarCost);
        QFETCH(QString, typedCost);
        QFETCH(QByteArray, multiplier);
        QFETCH(QByteArray, divisor);
        QFETCH(QByteArray, correction);
        QFETCH(QByteArray, dilution);
        QFETCH(QByteArray, costInReais);
        QFETCH(QByteArray, priceInDollars);
        QFETCH(QByteArray, priceInReais);
        // The settings and the rate are written after editing starts, so the results show they are
        // read when the cost is left, not when editing begins.
        seedPricedComponent(dollarCost, multiplier, divisor);
        EditingSteps::startEditing(*screen);
        SuiteSettings::instance().store(SuiteSettings::UseCorrectionFactorInPriceLabel, correction);
        SuiteSettings::instance().store(SuiteSettings::UseDilutionFactorInPriceLabel, dilution);
        setRate(500);
        enterCost(typedCost);
        // Focus reaching DBEdit5 means the cost was accepted. QTRY_COMPARE retries until this
        // holds or times out.
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit5"));
        QCOMPARE(componentValue("CUSTOUNITR"), EditingSteps::stored(costInReais));
        QCOMPARE(componentValue("PRECOUS"), EditingSteps::stored(priceInDollars));
        QCOMPARE(componentValue("PRECOR"), EditingSteps::stored(priceInReais));
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        // Every row, including divisor 0 and the negative divisor, ends with the rate dataset
        // closed and no message shown.
        QVERIFY(!DM2->CotDolar.active());
        QVERIFY(screen->messages().shown.isEmpty());
    }

    // The typed 1 is ignored because the dollar cost is 3. At rate 5 the cost is 15 and PRECOR is
    // 15 × 2 = 30. After the server changes the rate to 6, they become 18 and 36.
    void aRateChangedOnTheServerCountsAtTheNextCalculation() {
        seedPricedComponent("3", "2", "1");
        EditingSteps::startEditing(*screen);
        setRate(500);
        enterCost(QStringLiteral("1"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit5"));
        QCOMPARE(componentValue("PRECOR"), EditingSteps::stored("30"));
        setRate(600); // another workstation changes it
        // Clicking back into the cost and pressing Enter runs the check again without retyping,
        // and the new rate is read.
        EditingSteps::click(form().DBEdit2);
        EditingSteps::press(Qt::Key_Return);
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit5"));
        QCOMPARE(componentValue("CUSTOUNITR"), EditingSteps::stored("18"));
        QCOMPARE(componentValue("PRECOR"), EditingSteps::stored("36"));
    }

    // Typed values use a comma for decimals and a point for thousands. shown is the field's text
    // after leaving, with four decimals and a thousands point, so 1234,5 becomes 1.234,5000. A
    // refused value leaves PRECOR at 8.
    void costsBelowTheLeastAreRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // after leaving, when accepted
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("priceInReais");
        QTest::newRow("zero") << "0" << QString() << true << QByteArray("8");
        QTest::newRow("negative") << "-5" << QString() << true << QByteArray("8");
        QTest::newRow("negative thousand") << "-1.000,0000" << QString() << true << QByteArray("8");
        QTest::newRow("the least cost") << "0,0001"
                                        << "0,0001" << false << QByteArray("0.0001");
        QTest::newRow("thousands") << "1234,5"
                                   << "1.234,5000" << false << QByteArray("1234.5");
        QTest::newRow("thousands typed with separators") << "1.234,5000"
                                                         << "1.234,5000" << false << QByteArray("1234.5");
    }
    void costsBelowTheLeastAreRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        QFETCH(QByteArray, priceInReais);
        // There is no dollar cost, and multiplier and divisor are both 1, so the price in reais
        // equals the accepted cost.
        seedPricedComponent({}, "1", "1");
        EditingSteps::startEditing(*screen);
        enterCost(typed);
        // A refused cost keeps focus in the cost field, while an accepted one moves on to DBEdit5.
        QTRY_COMPARE(EditingSteps::focusName(), refused ? QStringLiteral("DBEdit2") : QStringLiteral("DBEdit5"));
        QCOMPARE(screen->messages().shown, refused ? QStringList{CostRefused} : QStringList());
        QCOMPARE(componentValue("PRECOR"), EditingSteps::stored(priceInReais));
        if (!refused)
            QCOMPARE(form().DBEdit2->text(), shown);
    }
};

CONTROLS_TEST_MAIN(PriceCalculationTest)

#include "PriceCalculationTest.moc"
