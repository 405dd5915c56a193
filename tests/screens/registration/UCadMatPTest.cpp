// The registration screen on a real database: activation, login, workstation, the screen's modes and the
// component lifecycle driven through its controls.
#include "ControlsTestMain.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "session/AllocateWorkstation.h"
#include "session/CurrentUserName.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// Each test starts with a new fixture that is not yet logged in. It chooses for itself what to
// seed, when the screen objects are created and whether it logs in.
class RegistrationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    QStringList shown() { return screen->messages().shown; }
    // True only when all five command buttons are enabled.
    bool commandButtonsEnabled() {
        for (QPushButton* button :
             {form().botgradecomp, form().botsinonimos, form().BotPesqcomp, form().BotFichaTec, form().BotFecharComp})
            if (!button->isEnabled())
                return false;
        return true;
    }
    // True only when all five are disabled. The two helpers are not opposites: a mix of enabled
    // and disabled buttons fails both.
    bool commandButtonsDisabled() {
        for (QPushButton* button :
             {form().botgradecomp, form().botsinonimos, form().BotPesqcomp, form().BotFichaTec, form().BotFecharComp})
            if (button->isEnabled())
                return false;
        return true;
    }
    void navigatorClick(DBNavigator::Button which) { form().DBNavigator1->button(which)->click(); }
    // The seeds come before createObjects and showAndActivate; dollarRateProblems varies exactly
    // that step. The screen is left on the login panel with user ANA and password 123 available.
    void activateWithUser() {
        screen->seedDollarRate(Decimal{545, 2});
        screen->seedUser("ANA", "123");
        screen->createObjects();
        screen->showAndActivate();
    }

private slots:
    void init() { screen = std::make_unique<ScreenFixture>(); }
    void cleanup() { screen.reset(); }

    // The groups are inserted as B, A, A, and the combo must list them sorted with the duplicate
    // kept.
    void activationShowsTheLoginOverALockedScreen() {
        screen->seedComponent("000001", "Camomila");
        Rows::insert(screen->server(), "GRUPOSF", {"GRUPO"}, {QByteArray("B")});
        Rows::insert(screen->server(), "GRUPOSF", {"GRUPO"}, {QByteArray("A")});
        Rows::insert(screen->server(), "GRUPOSF", {"GRUPO"}, {QByteArray("A")});
        activateWithUser();
        QVERIFY(form().PainelLogin->isVisible());
        QCOMPARE(form().PainelLogin->geometry(), QRect(152, 109, 331, 130));
        QVERIFY(form().PainelComponentes->isHidden());
        QVERIFY(!form().DBNavigator1->isEnabled() && !form().DBEdit1->isEnabled());
        QVERIFY(commandButtonsDisabled());
        // The name field starts with the current user name; focus goes to the password.
        QCOMPARE(form().EditNome->text().toLatin1(), CurrentUserName);
        QTRY_COMPARE(QApplication::focusWidget(), form().EditSenhaU);
        QStringList categories;
        for (int i = 0; i < form().DBCBGrupo->count(); ++i)
            categories << form().DBCBGrupo->itemText(i);
        QCOMPARE(categories, (QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}));
        QTRY_VERIFY(DM->Componentes.active()); // its first rows arrive in the background
        QVERIFY(shown().isEmpty());
    }

    // Five refusals, each with the message shown and the field that must get focus.
    void loginRefusals_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty name") << QByteArray() << QByteArray("123")
                                    << QStringLiteral("Não foi informado o Nome do Usuário.") << "EditNome";
        QTest::newRow("unknown name") << QByteArray("BETO") << QByteArray("123")
                                      << QStringLiteral("Usuário BETO não autorizado") << "EditNome";
        // The trailing blank is not trimmed: the name does not match, and the message shows it
        // with two blanks.
        QTest::newRow("name with a blank")
            << QByteArray("ANA ") << QByteArray("123") << QStringLiteral("Usuário ANA  não autorizado") << "EditNome";
        // The lower-case "ana" is accepted as the name, so only the password is refused, and focus
        // goes to the password field.
        QTest::newRow("wrong password") << QByteArray("ana") << QByteArray("124")
                                        << QStringLiteral("Senha incorreta. Tente novamente.") << "EditSenhaU";
        QTest::newRow("wrong access mark")
            << QByteArray("MARIA") << QByteArray("1") << QStringLiteral("Usuário MARIA não autorizado") << "EditNome";
    }
    void loginRefusals() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, password);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // A second user is stored in the server's encoded form.
        Rows::insert(screen->server(), "USUARIOS", {"USUARIO", "SENHA", "ACESSO"},
                     {QByteArray("BKCEABACAK"), QByteArray("AMAK"), QByteArray("1Q")}); // MARIA, "1", mark of N
        activateWithUser();
        screen->typeLogin(name, password);
        // The message is waited for, since the refusal is shown only after events are processed.
        QTRY_COMPARE(shown(), QStringList{message});
        QVERIFY(form().PainelLogin->isVisible());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        // After a refusal the Usuarios dataset is left closed.
        QVERIFY(!DM->Usuarios.active());
    }

    void aGoodLoginOpensTheScreen() {
        activateWithUser();
        form().EditNome->setText(QStringLiteral("ana"));
        QTest::keyClick(form().EditNome, Qt::Key_Return); // moves on without submitting
        QTRY_COMPARE(QApplication::focusWidget(), form().EditSenhaU);
        QVERIFY(form().PainelLogin->isVisible());
        QTest::keyClicks(form().EditSenhaU, QStringLiteral("123"));
        QTest::keyClick(form().EditSenhaU, Qt::Key_Return);
        QTRY_VERIFY(form().PainelLogin->isHidden());
        QVERIFY(shown().isEmpty());
        QVERIFY(form().PainelComponentes->isVisible());
        // Both login fields are cleared once the screen opens.
        QVERIFY(form().EditNome->text().isEmpty() && form().EditSenhaU->text().isEmpty());
        QVERIFY(commandButtonsEnabled());
        QVERIFY(form().DBNavigator1->isEnabled() && form().DBEdit1->isEnabled());
        // The name typed as "ana" is kept as "ANA".
        QCOMPARE(CurrentUserName, QByteArray("ANA"));
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // Esc presses "&Fechar"
        QTRY_VERIFY(!form().isVisible());
    }

    void escOnTheLoginPanelEndsTheProgram() {
        activateWithUser();
        // Esc on the password field closes the window, and the components dataset is never opened.
        QTest::keyClick(form().EditSenhaU, Qt::Key_Escape);
        QTRY_VERIFY(!form().isVisible());
        QVERIFY(!DM->Componentes.active());
    }

    void aUserWithoutWorkstationSeesBothMessagesAndTheProgramEnds() {
        screen->seedDollarRate(Decimal{545, 2});
        // The user is seeded with false as the third argument, which is the case this test names:
        // a user without a workstation.
        screen->seedUser("ANA", "123", false);
        screen->createObjects();
        screen->showAndActivate();
        screen->typeLogin("ANA", "123");
        QTRY_VERIFY(!form().isVisible());
        // The two messages must come in this order, the second with its text as written.
        QCOMPARE(shown(), (QStringList{WorkstationFailureMessage("ANA"),
                                       QStringLiteral("Não foi identificada uma área de trabalho para o usuáro ANA")}));
        // The start of the first message is also checked word for word, so a change to
        // WorkstationFailureMessage's text fails here.
        QVERIFY(shown().first().startsWith(QStringLiteral(
            "Não foi possível selecionar uma área de trabalho para o usuário \"ANA\". \r\rCausas prováveis: \r\r  1) "
            "Na "
            "tabela \"Estacoes.db\" não foi incluída uma estação para o usuário \"ANA\".\r     Obs: Criar")));
    }

    void workstationIsMarkedInUseOnlyInItsOwnCopy() {
        activateWithUser();
        screen->typeLogin("ANA", "123");
        QTRY_VERIFY(form().PainelLogin->isHidden());
        // After login the Estacoes dataset is closed. On the server EMUSO is still null (coalesce
        // gives '-'), so the in-use mark exists only in the screen's copy.
        QVERIFY(!DM->Estacoes.active());
        QCOMPARE(Rows::single(screen->server(), "select coalesce(EMUSO, '-') from ESTACOES"), QByteArray("-"));
        CurrentUserName = "O'BRIEN"; // an apostrophe is searched for unchanged
        // With no workstation for the name, AllocateWorkstation returns an empty array and shows
        // the failure message for that name.
        QCOMPARE(AllocateWorkstation(), QByteArray());
        QCOMPARE(shown().last(), WorkstationFailureMessage("O'BRIEN"));
    }

    // With no rate row, the message is shown and the window closes. With a zero rate, the message
    // is shown but the window stays. The two messages differ in one word and are compared exactly.
    void dollarRateProblems_data() {
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("windowStays");
        QTest::newRow("no row") << false
                                << QStringLiteral("Favor informar o Fator de Ajuste no módulo \"Tabelas\" antes de "
                                                  "prosseguir.")
                                << false;
        QTest::newRow("rate 0") << true
                                << QStringLiteral("Favor informar o Fator de Ajustre no módulo \"Tabelas\" antes de "
                                                  "prosseguir.")
                                << true;
    }
    void dollarRateProblems() {
        QFETCH(bool, withRow);
        QFETCH(QString, message);
        QFETCH(bool, windowStays);
        screen->seedComponent("000001", "Camomila");
        if (withRow)
            screen->seedDollarRate(Decimal{0, 2});
        screen->seedUser("ANA", "123");
        screen->createObjects();
        screen->showAndActivate();
        QTRY_COMPARE(shown(), QStringList{message});
        QTRY_COMPARE(form().isVisible(), windowStays);
        // In both cases neither the components dataset nor the dollar-rate dataset is left open.
        QVERIFY(!DM->Componentes.active() && !DM2->CotDolar.active());
        if (!windowStays)
            return;
        QVERIFY(form().PainelLogin->isVisible()); // the login still comes, then an empty record
        screen->typeLogin("ANA", "123");
        QTRY_VERIFY(form().PainelLogin->isHidden());
        // The record fields stay empty after login, as no component is loaded.
        QVERIFY(form().DBEdit50->text().isEmpty());
    }

    void aServerThatCannotBeReachedEndsTheProgramWithItsError() {
        screen->createObjects();
        // The database path is changed before the form is shown, so opening the connection fails.
        // Exactly one exception is recorded, the window closes and the login panel never appears.
        DM->sqlcon1.setParam(QStringLiteral("Database"), QStringLiteral("localhost:/nowhere/quintara.fdb"));
        form().show();
        QTRY_VERIFY(!form().isVisible());
        QCOMPARE(screen->messages().exceptions.size(), 1);
        QVERIFY(form().PainelLogin->isHidden());
    }

    // In Browse only the description field is enabled, and it is read-only. Return on it explains
    // how to enter edit mode, and the dataset stays in Browse.
    void browsingLocksEverythingButTheDescription() {
        screen->seedComponent("000001", "CAMOMILA");
        screen->startLoggedIn();
        QVERIFY(form().DBEdit1->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        QVERIFY(form().DBEdit1->isReadOnly());
        QCOMPARE(form().DBEdit1->text(), QStringLiteral("Camomila")); // shown in normal form
        for (QWidget* field : {static_cast<QWidget*>(form().DBEdit2), static_cast<QWidget*>(form().DBEdit50),
                               static_cast<QWidget*>(form().DBCBGrupo), static_cast<QWidget*>(form().DBEdit4)})
            QVERIFY(!field->isEnabled());
        // Every field checked just above is disabled.
        QTest::keyClick(form().DBEdit1, Qt::Key_Return);
        QCOMPARE(shown(), QStringList{QStringLiteral("Para alterar os dados deste registro, primeiro\rdê um clique no "
                                                     "sétimo botão do Navegador para\rcolocar o arquivo em modo de "
                                                     "edição.")});
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        form().DBEdit2->setFocus(); // not possible: disabled; the stored text stays as it was
        QCOMPARE(Rows::single(screen->server(), "select COMPONENTE from COMPONEN"), QByteArray("CAMOMILA"));
    }

    void insertShowsTheDefaultsAndPostStoresTheNormalForm() {
        // With 000123 as the only code, Insert proposes 000124 with unit "ml" and an empty
        // description.
        screen->seedComponent("000123", "Boldo");
        screen->startLoggedIn();
        navigatorClick(DBNavigator::Button::Insert);
        QCOMPARE(DM->Componentes.state(), DataSetState::Insert);
        QVERIFY(commandButtonsDisabled());
        QVERIFY(form().DBEdit2->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        QVERIFY(!form().DBEdit1->isReadOnly());
        // The code field shows the proposed code 000124.
        QCOMPARE(form().DBEdit50->text(), QStringLiteral("000124"));
        QCOMPARE(form().DBEditUnid->text(), QStringLiteral("ml"));
        QVERIFY(form().DBEdit1->text().isEmpty());
        QTest::keyClicks(form().DBEdit1, QStringLiteral("ÓLEO DE AMÊNDOAS"));
        navigatorClick(DBNavigator::Button::Post);
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        QVERIFY(shown().isEmpty());
        // The description typed in upper case with accents is stored lower case without them:
        // "ÓLEO DE AMÊNDOAS" becomes "oleo de amendoas".
        QCOMPARE(Rows::single(screen->server(), "select COMPONENTE from COMPONEN where CODIGO = '000124'"),
                 QByteArray("oleo de amendoas"));
        QVERIFY(commandButtonsEnabled());
        QVERIFY(!form().DBEdit2->isEnabled());
    }

    void anEmptyDescriptionIsRefusedAndTheRecordCancelled_data() {
        QTest::addColumn<bool>("inserting");
        QTest::newRow("insert") << true;
        QTest::newRow("edit") << false;
    }
    void anEmptyDescriptionIsRefusedAndTheRecordCancelled() {
        QFETCH(bool, inserting);
        screen->seedComponent("000001", "Camomila");
        screen->startLoggedIn();
        navigatorClick(inserting ? DBNavigator::Button::Insert : DBNavigator::Button::Edit);
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        form().DBEdit1->selectAll();
        // Posting an empty description shows the message and returns the dataset to Browse. In
        // both rows one record remains, named "Camomila" on screen and on the server: the insert
        // is dropped and the edit undone.
        QTest::keyClick(form().DBEdit1, Qt::Key_Delete);
        navigatorClick(DBNavigator::Button::Post);
        QCOMPARE(shown().last(), QStringLiteral("Descrição e/ou Código em branco. Cadastro será Cancelado."));
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        // Still exactly one record in the dataset.
        QCOMPARE(DM->Componentes.recordCount(), 1);
        QCOMPARE(form().DBEdit1->text(), QStringLiteral("Camomila"));
        QCOMPARE(Rows::column(screen->server(), "select COMPONENTE from COMPONEN"), QList<QByteArray>{"Camomila"});
        QVERIFY(commandButtonsEnabled());
    }

    void leavingAnEmptyDescriptionAsksForIt() {
        screen->startLoggedIn();
        navigatorClick(DBNavigator::Button::Insert);
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        // Tab out of an empty description during Insert shows the request. Focus returns to the
        // field, which stays writable, and the dataset stays in Insert.
        QTest::keyClick(form().DBEdit1, Qt::Key_Tab);
        QTRY_COMPARE(shown(), QStringList{QStringLiteral("Favor digitar a Descrição do Produto.")});
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        QVERIFY(!form().DBEdit1->isReadOnly());
        QCOMPARE(DM->Componentes.state(), DataSetState::Insert);
    }

    void deleteAsksAndRemovesTheComponentWithItsSynonyms() {
        screen->seedComponent("000001", "Camomila");
        Rows::synonym(screen->server(), "Macela", "000001");
        screen->startLoggedIn();
        // The first question is answered No and the record stays. The second is answered Yes, and
        // both the component and its synonym are removed from the server.
        screen->messages().answer = false;
        navigatorClick(DBNavigator::Button::Delete);
        QCOMPARE(DM->Componentes.recordCount(), 1);
        screen->messages().answer = true;
        navigatorClick(DBNavigator::Button::Delete);
        // One question was asked for each Delete click.
        QCOMPARE(screen->messages().questions.size(), 2);
        QCOMPARE(Rows::single(screen->server(), "select count(*) from COMPONEN"), QByteArray("0"));
        QCOMPARE(Rows::single(screen->server(), "select count(*) from SINONIMO"), QByteArray("0"));
    }

    void movingThroughTheListReloadsTheSynonyms() {
        screen->seedComponent("000001", "Alecrim");
        screen->seedComponent("000002", "Boldo");
        Rows::synonym(screen->server(), "Boldo do chile", "000002");
        screen->startLoggedIn();
        // The first record, Alecrim, has no synonyms. Moving with Next to 000002 reloads them, so
        // Boldo's synonym appears.
        QCOMPARE(DM->Sinonimos.recordCount(), 0);
        navigatorClick(DBNavigator::Button::Next);
        QCOMPARE(form().DBEdit50->text(), QStringLiteral("000002"));
        // The reloaded synonym belongs to the record moved to.
        QCOMPARE(DM->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Boldo do chile"));
    }
};

CONTROLS_TEST_MAIN(RegistrationTest)
#include "UCadMatPTest.moc"
