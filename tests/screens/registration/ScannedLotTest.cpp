// A supplier's lot label read by a barcode reader into the lot field: the label's lot goes through the lot rule
// as if typed, and an expiry on the label that differs from the stock lot's is told with both dates.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
const QChar Fnc1(0x1D); // in the test data: where the reader types its group separator, Ctrl+]
}

class ScannedLotTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    int lotQueries = 0;

    TFormCadCaps& form() { return screen->form(); }
    QByteArray componentValue(const char* column) { return DM->Componentes.fieldByName(column).asBytes(); }
    void seedLot(const QByteArray& lot, const QByteArray& supplier, QDate expiry) {
        Rows::insert(screen->server(), "ESTLOTE", {"CODIGO", "LOTE", "FORNECEDOR", "VALIDADE", "LABORATORIO"},
                     {QByteArray("000001"), lot, supplier, expiry, QByteArray("Lab")});
    }
    // Keys as a reader sends them, then Enter.
    void scan(const QString& label) {
        EditingSteps::typeOver(form().DBEdit5, QString());
        for (const QChar character : label) {
            if (character == Fnc1)
                QTest::keyClick(form().DBEdit5, Qt::Key_BracketRight, Qt::ControlModifier);
            else
                QTest::keyClick(form().DBEdit5, character.toLatin1());
        }
        EditingSteps::press(Qt::Key_Return);
    }
    static QString expiryTold(const QString& label, const QString& stock) {
        return QStringLiteral("A etiqueta do lote L200 traz a validade %1, mas o estoque registra %2.\r"
                              "Confira a etiqueta e o cadastro do lote no estoque.")
            .arg(label, stock);
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        lotQueries = 0;
        EditingSteps::seedComponent(*screen, "000001", "Camomila",
                                    {{"LOTE", QByteArray("L000")}, {"FORNECEDOR", QByteArray("Antigo")}});
        seedLot("L100", "Flora Viva", QDate(2027, 3, 31));
        seedLot("L200", "Ervas do Sul", QDate(2027, 6, 30));
        EditingSteps::startEditing(*screen);
        DM->EstLote.AfterOpen = [this](ClientDataSet&) { ++lotQueries; };
    }
    void cleanup() { screen.reset(); }

    void theLabelsLotIsTakenAndItsExpiryCompared_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("fromTheList"); // L200 is not the first lot: the list opens on it
        QTest::addColumn<QStringList>("told");
        const QString gtin = QStringLiteral("0107891234567895");
        QTest::newRow("parenthesised, first lot, same expiry")
            << "(01)07891234567895(17)270331(10)L100" << false << QStringList();
        QTest::newRow("FNC1 after the lot, expiry the same")
            << gtin + "10L200" + Fnc1 + "17270630" << true << QStringList();
        QTest::newRow("lot last, expiry differs") << gtin + "17270701"
                                                            "10L200"
                                                  << true << QStringList{expiryTold("01/07/2027", "30/06/2027")};
        QTest::newRow("leading FNC1, day 00 of the month") << QString(Fnc1) + "10L200" + Fnc1 + "17270700" << true
                                                           << QStringList{expiryTold("31/07/2027", "30/06/2027")};
    }
    void theLabelsLotIsTakenAndItsExpiryCompared() {
        QFETCH(QString, label);
        QFETCH(bool, fromTheList);
        QFETCH(QStringList, told);
        scan(label);
        if (fromTheList) {
            QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
            QCOMPARE(DM->EstLote.fieldByName("LOTE").asBytes(), QByteArray("L200"));
            QVERIFY(screen->messages().shown.isEmpty());
            EditingSteps::press(Qt::Key_Return);
        }
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        QCOMPARE(lotQueries, 1);
        QCOMPARE(screen->messages().shown, told);
        const QByteArray lot = fromTheList ? "L200" : "L100";
        QCOMPARE(form().DBEdit5->text(), QString::fromLatin1(lot));
        QCOMPARE(componentValue("FORNECEDOR"), fromTheList ? QByteArray("Ervas do Sul") : QByteArray("Flora Viva"));
        // what is stored is the stock lot's, as for a lot typed by hand
        form().DBNavigator1->button(DBNavigator::Button::Post)->click();
        QCOMPARE(Rows::single(screen->server(), "select LOTE || '/' || VALIDADE from COMPONEN"),
                 lot + (fromTheList ? "/2027-06-30 00:00:00.0000" : "/2027-03-31 00:00:00.0000"));
    }

    void aLabelWithoutALotKeepsTheLotOfTheField() {
        scan(QStringLiteral("(01)07891234567895(17)270331"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        QCOMPARE(screen->messages().shown, QStringList{QStringLiteral("A etiqueta lida não traz o número do lote.")});
        QCOMPARE(lotQueries, 0);
        QCOMPARE(form().DBEdit5->text(), QStringLiteral("L000"));
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
    }

    // A lot that only looks like the start of a label is a lot typed by hand.
    void aLotTypedByHandIsTheLotAsToday() {
        scan(QStringLiteral("10L200"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        QCOMPARE(form().DBEdit5->text(), QStringLiteral("10L200"));
        QCOMPARE(DM->EstLote.fieldByName("LOTE").asBytes(), QByteArray("L100")); // the next lot after "10L200"
        EditingSteps::press(Qt::Key_Escape);
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        QVERIFY(screen->messages().shown.isEmpty());
    }
};

CONTROLS_TEST_MAIN(ScannedLotTest)

#include "ScannedLotTest.moc"
