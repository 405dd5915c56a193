// The supplier field checked against the trade names of the supplier list, and the panel that offers them.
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
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class SupplierPickerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    // Suppliers in trade-name order: Ervas Finas, Flora Viva, Natural, flora viva.
    void startWithSupplier(const QByteArray& supplier) {
        // Codes 1 to 4 follow insert order, which differs from the trade-name order. Each NOME is
        // the trade name followed by Ltda.
        int code = 0;
        for (const QByteArray name : {"Flora Viva", "flora viva", "Natural", "Ervas Finas"})
            Rows::insert(screen->server(), "FORNECED", {"CODIGO", "NOME", "NOMEFANTASIA"},
                         {QByteArray::number(++code), name + " Ltda", name});
        // An empty supplier is seeded as null rather than as an empty string.
        EditingSteps::seedComponent(*screen, "000001", "Camomila",
                                    {{"FORNECEDOR", supplier.isEmpty() ? DbValue() : DbValue(supplier)}});
        EditingSteps::startEditing(*screen);
    }
    // Clicks into the supplier field and leaves it with Enter.
    void checkSupplier() {
        EditingSteps::click(form().DBEditFornecedor);
        EditingSteps::press(Qt::Key_Return);
    }
    // Enter on the supplier field must open the panel with its grid focused and the current
    // supplier at the given trade name.
    void openPanelOn(const QByteArray& supplier) {
        checkSupplier();
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBGridPesqFornec"));
        QCOMPARE(DM->Forneced.fieldByName("NOMEFANTASIA").asBytes(), supplier);
    }
    // Every way out of the field or the panel ends here: focus on the next field and the panel
    // hidden.
    void verifyBackAfterTheSupplier() {
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
        QVERIFY(form().PanelPesqFornec->isHidden());
    }

private slots:
    void init() { screen = std::make_unique<ScreenFixture>(); }
    void cleanup() { screen.reset(); }

    void anEmptySupplierIsNotChecked() {
        startWithSupplier({});
        checkSupplier();
        verifyBackAfterTheSupplier();
        // An empty supplier never opens the supplier dataset.
        QVERIFY(!DM->Forneced.active());
    }

    void aTradeNameOfTheListMovesOnAnyOtherTextOpensThePanel_data() {
        QTest::addColumn<QByteArray>("supplier");
        QTest::addColumn<QByteArray>("offered"); // the trade name the panel opens on; none when accepted
        // An exact trade name is accepted in its own letter case. FLORA VIVA is not, and the panel
        // opens on Flora Viva. Go sorts after Flora Viva and before Natural in the order above,
        // and the panel opens on Natural.
        QTest::newRow("trade name") << QByteArray("Flora Viva") << QByteArray();
        QTest::newRow("trade name in small letters") << QByteArray("flora viva") << QByteArray();
        QTest::newRow("trade name in capitals") << QByteArray("FLORA VIVA") << QByteArray("Flora Viva");
        QTest::newRow("no trade name") << QByteArray("Go") << QByteArray("Natural");
    }
    void aTradeNameOfTheListMovesOnAnyOtherTextOpensThePanel() {
        QFETCH(QByteArray, supplier);
        QFETCH(QByteArray, offered);
        startWithSupplier(supplier);
        if (offered.isEmpty()) {
            checkSupplier();
            verifyBackAfterTheSupplier();
            QVERIFY(DM->Forneced.active()); // kept open for the next check
            return;
        }
        openPanelOn(offered);
        QVERIFY(form().PanelPesqFornec->isVisible());
        // The panel's position and size, its default button, and the grid's 16 columns with
        // NOMEFANTASIA third are all fixed.
        QCOMPARE(form().PanelPesqFornec->geometry(), QRect(64, 104, 505, 273));
        QCOMPARE(DialogRoles::of(&form()).defaultButton(), static_cast<QAbstractButton*>(form().BitBtn3));
        QCOMPARE(form().DBGridPesqFornec->model()->columnCount(), 16);
        QCOMPARE(form().DBGridPesqFornec->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("NOMEFANTASIA"));
    }

    void theFirstEnterReachesTheButtonTheSecondTakesTheSupplier() {
        // Fl opens the panel on Flora Viva, and Down moves to Natural. The first Enter only moves
        // focus to BitBtn3, leaving Fl in the field. The second Enter copies Natural into the
        // field, hides the panel and closes the supplier dataset.
        startWithSupplier("Fl");
        openPanelOn("Flora Viva");
        EditingSteps::press(Qt::Key_Down);
        EditingSteps::press(Qt::Key_Return);
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("BitBtn3"));
        QVERIFY(form().PanelPesqFornec->isVisible());
        QCOMPARE(form().DBEditFornecedor->text(), QStringLiteral("Fl"));
        EditingSteps::press(Qt::Key_Return);
        verifyBackAfterTheSupplier();
        QCOMPARE(form().DBEditFornecedor->text(), QStringLiteral("Natural"));
        QVERIFY(!DM->Forneced.active());
        // Posting shows that the taken name reaches COMPONEN.
        form().DBNavigator1->button(DBNavigator::Button::Post)->click();
        QCOMPARE(Rows::single(screen->server(), "select FORNECEDOR from COMPONEN"), QByteArray("Natural"));
    }

    void leavingThePanelKeepsTheSupplierField_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Esc in the grid") << true;
        QTest::newRow("the Esc button") << false;
    }
    // Both Esc in the grid and the BitBtn9 button must leave Fl in the field and in the record,
    // keep the supplier dataset open and show no message.
    void leavingThePanelKeepsTheSupplierField() {
        QFETCH(bool, byKey);
        startWithSupplier("Fl");
        openPanelOn("Flora Viva");
        if (byKey)
            EditingSteps::press(Qt::Key_Escape);
        else
            form().BitBtn9->click();
        verifyBackAfterTheSupplier();
        QCOMPARE(form().DBEditFornecedor->text(), QStringLiteral("Fl"));
        QCOMPARE(DM->Componentes.fieldByName("FORNECEDOR").asBytes(), QByteArray("Fl"));
        QVERIFY(DM->Forneced.active());
        QVERIFY(screen->messages().shown.isEmpty());
    }
};

CONTROLS_TEST_MAIN(SupplierPickerTest)

#include "SupplierPickerTest.moc"
