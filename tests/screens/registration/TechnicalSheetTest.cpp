// The technical sheet on a real database: "Salvar" posts the record through the record rules, also when the
// user changed nothing.
#include "ControlsTestMain.h"
#include "Keyboard.h"
#include "Rows.h"
#include "ScreenFixture.h"
#include "ScreenState.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DialogRoles.h"

#include <QFrame>
#include <QtTest>

class TechnicalSheetTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    QByteArray stored(const QByteArray& column) {
        return Rows::single(screen->server(), "select " + column + " from COMPONEN where CODIGO = '000001'");
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        Rows::insert(screen->server(), "COMPONEN", {"CODIGO", "COMPONENTE", "GRUPO", "FICHATECNICA"},
                     {QByteArray("000001"), QByteArray("CAMOMILA"), QByteArray("FIT"), DbValue::Blob{"Antiga"}});
        screen->startLoggedIn();
    }
    void cleanup() { screen.reset(); }

    void salvarStoresTheSheetOnTheServer_data() {
        QTest::addColumn<bool>("typing");
        QTest::addColumn<bool>("byEsc");
        QTest::addColumn<QByteArray>("sheet");
        QTest::newRow("typed, Salvar") << true << false << QByteArray("Infusao 5%\r\nUso oral");
        QTest::newRow("typed, Esc") << true << true << QByteArray("Infusao 5%\r\nUso oral");
        QTest::newRow("nothing changed, Salvar") << false << false << QByteArray("Antiga");
    }
    void salvarStoresTheSheetOnTheServer() {
        QFETCH(bool, typing);
        QFETCH(bool, byEsc);
        QFETCH(QByteArray, sheet);
        form().BotFichaTec->click();
        QVERIFY(form().PainelFichaTecnica->isVisible());
        QCOMPARE(form().PainelFichaTecnica->geometry(), QRect(89, 117, 685, 418));
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QVERIFY(ScreenState::commandButtonsAre(form(), false));
        QTRY_COMPARE(QApplication::focusWidget(), form().DBFichaTec);
        QCOMPARE(form().DBFichaTec->toPlainText(), QStringLiteral("Antiga"));
        if (typing) {
            form().DBFichaTec->selectAll();
            Keyboard::type(QStringLiteral("Infusao 5%"));
            Keyboard::press(Qt::Key_Return); // a new line, not a button
            Keyboard::type(QStringLiteral("Uso oral"));
        }
        if (byEsc)
            Keyboard::press(Qt::Key_Escape);
        else
            QTest::mouseClick(form().BotFecharFT, Qt::LeftButton);
        QVERIFY(form().PainelFichaTecnica->isHidden());
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        QCOMPARE(stored("FICHATECNICA"), sheet);
        QCOMPARE(stored("COMPONENTE"), QByteArray("Camomila")); // the whole record went through the rules
        QVERIFY(ScreenState::commandButtonsAre(form(), true));
        QCOMPARE(DialogRoles::of(&form()).cancelButton(), form().BotFecharComp);
        QVERIFY(screen->messages().shown.isEmpty());
    }
};

CONTROLS_TEST_MAIN(TechnicalSheetTest)

#include "TechnicalSheetTest.moc"
