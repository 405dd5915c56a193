// Lots typed into the lot field, taken at once or picked from the stock lots of the component.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DialogRoles.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class LotPickerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    // Counts each time EstLote is opened, through its AfterOpen hook, to show how many lot queries
    // an action ran; init resets it.
    int lotQueries = 0;

    TFormCadCaps& form() { return screen->form(); }
    QByteArray componentValue(const char* column) { return DM->Componentes.fieldByName(column).asBytes(); }
    // Every lot has the same balance, unit and situation; only the component code, lot, supplier
    // and expiry vary.
    void seedLot(const QByteArray& code, const QByteArray& lot, const QByteArray& supplier, QDate expiry) {
        Rows::insert(
            screen->server(), "ESTLOTE",
            {"CODIGO", "LOTE", "FORNECEDOR", "VALIDADE", "LABORATORIO", "SALDOCORRENTE", "UNIDADE", "SITUACAO"},
            {code, lot, supplier, expiry, QByteArray("Lab"), Decimal{12, 0}, QByteArray("ml"), QByteArray("Liberado")});
    }
    // A component with a lot, supplier and expiry of its own, and three lots in stock.
    void startWithLotsInStock() {
        // The component's own values, L000 from "Antigo" expiring 15/01/26, are what giving up
        // must restore.
        EditingSteps::seedComponent(*screen, "000001", "Camomila",
                                    {{"LOTE", QByteArray("L000")},
                                     {"FORNECEDOR", QByteArray("Antigo")},
                                     {"VALIDADE", QDateTime(QDate(2026, 1, 15), QTime(0, 0))}});
        // Inserted out of order, yet the list is expected as L100, L200, L300, so the order comes
        // from the query.
        seedLot("000001", "L300", "Natural", QDate(2027, 9, 30));
        seedLot("000001", "L100", "Flora Viva", QDate(2027, 3, 31));
        seedLot("000001", "L200", "Ervas do Sul", QDate(2027, 6, 30));
        // Belongs to component 000002 and must not appear: the list expects three rows.
        seedLot("000002", "L050", "Outro", QDate(2027, 1, 31)); // another component's
        start();
    }
    void start() {
        EditingSteps::startEditing(*screen);
        // Installed after editing starts, so queries run while the screen opens are not counted.
        DM->EstLote.AfterOpen = [this](ClientDataSet&) { ++lotQueries; };
    }
    void typeLot(const QString& lot) {
        EditingSteps::typeOver(form().DBEdit5, lot);
        EditingSteps::press(Qt::Key_Return);
    }
    // The state after any lot is settled: focus on the next field, panel hidden, the lot query
    // closed, and Esc mapped back to the screen's close button.
    void verifyBackAfterTheLot() {
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        QVERIFY(form().PainelCompras->isHidden());
        QVERIFY(!DM->EstLote.active());
        QCOMPARE(DialogRoles::of(&form()).cancelButton(), static_cast<QAbstractButton*>(form().BotFecharComp));
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        lotQueries = 0;
    }
    void cleanup() { screen.reset(); }

    void anUnchangedOrEmptyLotRunsNoQuery() {
        startWithLotsInStock();
        // Enter on the lot field left as it was runs no query.
        EditingSteps::click(form().DBEdit5);
        EditingSteps::press(Qt::Key_Return);
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        // An empty lot also runs no query and leaves LOTE empty.
        typeLot(QString());
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        QCOMPARE(lotQueries, 0);
        QVERIFY(componentValue("LOTE").isEmpty());
        typeLot(QStringLiteral("L100"));
        // A real lot then runs exactly one query.
        QTRY_COMPARE(lotQueries, 1);
    }

    void aTypedLotIsTakenOrOffered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("offered"); // the lot the panel opens on; none when taken at once
        // Only a typed lot that is the first in the list is taken at once. Any other existing lot
        // is offered on itself, and an unknown one opens on the next lot in order, or on the last
        // lot when it sorts after all of them. Lower case "l100" matches nothing and lands on
        // L300, since lower-case letters sort after capitals.
        QTest::newRow("the first lot") << "L100" << QByteArray();
        QTest::newRow("another lot") << "L200" << QByteArray("L200");
        QTest::newRow("unknown lot") << "L150" << QByteArray("L200");
        QTest::newRow("unknown lot after the last") << "L900" << QByteArray("L300");
        QTest::newRow("first lot in small letters") << "l100" << QByteArray("L300");
    }
    void aTypedLotIsTakenOrOffered() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, offered);
        startWithLotsInStock();
        typeLot(typed);
        // Taken or offered, a typed lot runs one query, and the field keeps exactly what was
        // typed.
        QCOMPARE(lotQueries, 1);
        QCOMPARE(form().DBEdit5->text(), typed);
        if (offered.isEmpty()) {
            verifyBackAfterTheLot();
            // Taken at once: the supplier and expiry come from the L100 row, and the expiry is
            // shown as day/month/two-digit year.
            QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Flora Viva"));
            QCOMPARE(form().DBECValidade->text(), QStringLiteral("31/03/27"));
            QVERIFY(screen->messages().shown.isEmpty());
            return;
        }
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        QVERIFY(form().PainelCompras->isVisible());
        QCOMPARE(form().PainelCompras->geometry(), QRect(43, 71, 657, 321));
        QCOMPARE(DM->EstLote.fieldByName("LOTE").asBytes(), offered);
        QCOMPARE(DM->EstLote.recordCount(), 3);
        // While the panel is open, Esc maps to BitBtn8 and the close button is disabled.
        QCOMPARE(DialogRoles::of(&form()).cancelButton(), static_cast<QAbstractButton*>(form().BitBtn8));
        // The component's supplier is unchanged until a lot is chosen.
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
        QVERIFY(!form().BotFecharComp->isEnabled());
    }

    void thePanelShowsTheLotColumns() {
        startWithLotsInStock();
        typeLot(QStringLiteral("L200"));
        QTRY_VERIFY(form().PainelCompras->isVisible());
        const QStringList titles{QStringLiteral("Lote"),     QStringLiteral("Fornecedor"),
                                 QStringLiteral("Validade"), QStringLiteral("Estoque Atual"),
                                 QStringLiteral("Unid."),    QStringLiteral("Situação")};
        QCOMPARE(form().GradeCompra->model()->columnCount(), titles.size());
        for (int column = 0; column < titles.size(); ++column)
            QCOMPARE(form().GradeCompra->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        // Fixed widths for every column except Validade, which is not checked.
        for (const auto& [column, width] : {std::pair{0, 105}, {1, 170}, {3, 64}, {4, 40}, {5, 64}})
            QCOMPARE(form().GradeCompra->columnWidth(column), width);
    }

    void theLotChosenInThePanelIsTaken_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Enter in the grid") << true;
        QTest::newRow("the Enter button") << false;
    }
    void theLotChosenInThePanelIsTaken() {
        QFETCH(bool, byKey);
        startWithLotsInStock();
        typeLot(QStringLiteral("L200"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        // Moves from the offered L200 to L300.
        EditingSteps::press(Qt::Key_Down);
        QCOMPARE(DM->EstLote.fieldByName("LOTE").asBytes(), QByteArray("L300"));
        if (byKey)
            EditingSteps::press(Qt::Key_Return);
        else
            form().BitBtn1->click();
        verifyBackAfterTheLot();
        QCOMPARE(form().DBEdit5->text(), QStringLiteral("L300"));
        QCOMPARE(form().DBECValidade->text(), QStringLiteral("30/09/27"));
        // Posting writes the record. The stored row then shows the chosen lot, its supplier, and
        // the expiry as a full timestamp.
        form().DBNavigator1->button(DBNavigator::Button::Post)->click();
        QCOMPARE(Rows::single(screen->server(), "select LOTE || '/' || FORNECEDOR || '/' || VALIDADE from COMPONEN"),
                 QByteArray("L300/Natural/2027-09-30 00:00:00.0000"));
    }

    // Giving up puts back the lot the field had on entry: a lot not in stock is never kept beside another lot's
    // supplier and expiry.
    void givingUpPutsBackTheLotOnEntryAndNothingElseChanges_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Esc in the grid") << true;
        QTest::newRow("the Esc button") << false;
    }
    void givingUpPutsBackTheLotOnEntryAndNothingElseChanges() {
        QFETCH(bool, byKey);
        startWithLotsInStock();
        // L250 is not in stock, so the list opens, and giving up must restore everything as it was
        // on entry.
        typeLot(QStringLiteral("L250"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        if (byKey)
            EditingSteps::press(Qt::Key_Escape);
        else
            form().BitBtn8->click();
        verifyBackAfterTheLot();
        QCOMPARE(componentValue("LOTE"), QByteArray("L000"));
        QCOMPARE(form().DBEdit5->text(), QStringLiteral("L000"));
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
        QCOMPARE(form().DBECValidade->text(), QStringLiteral("15/01/26"));
        QVERIFY(form().isVisible()); // Esc went no further than the panel
    }

    void aComponentWithoutLotsLosesItsLot() {
        // Component 000009 has no stock lots; the only lot seeded belongs to 000001.
        EditingSteps::seedComponent(*screen, "000009", "Alecrim", {{"FORNECEDOR", QByteArray("Antigo")}});
        seedLot("000001", "L100", "Flora Viva", QDate(2027, 3, 31));
        start();
        typeLot(QStringLiteral("L100"));
        // The user is told, the typed lot is cleared, and the supplier stays as it was.
        QTRY_COMPARE(screen->messages().shown,
                     QStringList{QStringLiteral("Não há lotes disponíveis deste fitoterápico no estoque.")});
        verifyBackAfterTheLot();
        QVERIFY(form().DBEdit5->text().isEmpty());
        QVERIFY(componentValue("LOTE").isEmpty());
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
    }
};

CONTROLS_TEST_MAIN(LotPickerTest)

#include "LotPickerTest.moc"
