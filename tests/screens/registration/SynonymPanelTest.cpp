// The synonym panel on a real database: what Enter stores and refuses, rows the grid posts by itself, deleting,
// closing with a row not confirmed.
#include "ControlsTestMain.h"
#include "Keyboard.h"
#include "Rows.h"
#include "ScreenFixture.h"
#include "ScreenState.h"

#include "data/udm.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"

#include <QFrame>
#include <QtTest>

namespace {
// The refusal names the description as it is registered, so typing camomila gives a message with
// Camomila.
QString registered(const QString& name) {
    return QStringLiteral("\"%1\" é um componente já cadastrado e não pode ser usado como sinônimo de outro "
                          "componente")
        .arg(name);
}
} // namespace

class SynonymPanelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    QStringList shown() { return screen->messages().shown; }
    // Every named synonym on the server as "name|code|group".
    QList<QByteArray> storedSynonyms() {
        // coalesce keeps rows with a null code or group in the list, with that part empty. Rows
        // without a name are counted by namelessCount instead.
        return Rows::column(screen->server(), "select APELIDO || '|' || coalesce(CODIGO, '') || '|' || "
                                              "coalesce(GRUPO, '') from SINONIMO where APELIDO is not null "
                                              "order by APELIDO");
    }
    QByteArray namelessCount() {
        // The count comes back as bytes, so callers compare it with "0".
        return Rows::single(screen->server(), "select count(*) from SINONIMO where APELIDO is null");
    }
    // Returns the names in the client dataset's own row order, read by index.
    QList<QByteArray> listed() {
        QList<QByteArray> names;
        for (int row = 0; row < DM->Sinonimos.recordCount(); ++row)
            names << DM->Sinonimos.fieldByName("APELIDO").asBytesAt(row);
        return names;
    }
    // Boldo, the first of the list, is current when the panel opens.
    void openPanelOnBoldo(const QList<QByteArray>& synonyms) {
        // The synonyms are written to the server for component 000001 before login.
        for (const QByteArray& name : synonyms)
            Rows::synonym(screen->server(), name, "000001");
        screen->startLoggedIn();
        form().botsinonimos->click();
        // The panel is ready once its grid has focus.
        QTRY_COMPARE(QApplication::focusWidget(), form().GradeSinonimos);
    }
    // Empty text types nothing, so the rows with no typed text press Enter on an untouched row.
    void type(const QString& text) {
        if (!text.isEmpty())
            Keyboard::type(text);
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        screen->seedComponent("000001", "Boldo");
        screen->seedComponent("000002", "Camomila");
        screen->seedComponent("000090", "Alcachofra", "ALO");
        // A SINONIMO row for 000002 in group FIT, inserted without APELIDO.
        Rows::insert(screen->server(), "SINONIMO", {"CODIGO", "GRUPO"}, {QByteArray("000002"), QByteArray("FIT")});
    }
    void cleanup() { screen.reset(); }

    void openingShowsTheSynonymsOrABlankRow_data() {
        QTest::addColumn<QList<QByteArray>>("synonyms");
        // With no synonyms the panel opens on one blank row in Insert; with two it browses them.
        QTest::addColumn<bool>("blankRow");
        QTest::newRow("none") << QList<QByteArray>{} << true;
        QTest::newRow("two") << QList<QByteArray>{"Boldinho", "Boldo-do-chile"} << false;
    }
    void openingShowsTheSynonymsOrABlankRow() {
        QFETCH(QList<QByteArray>, synonyms);
        QFETCH(bool, blankRow);
        openPanelOnBoldo(synonyms);
        QVERIFY(form().PainelSinonimos->isVisible());
        QCOMPARE(form().PainelSinonimos->geometry(), QRect(55, 130, 439, 235));
        // The command buttons are disabled while the panel is open.
        QVERIFY(ScreenState::commandButtonsAre(form(), false));
        QCOMPARE(DM->Sinonimos.state(), blankRow ? DataSetState::Insert : DataSetState::Browse);
        QCOMPARE(form().GradeSinonimos->model()->rowCount(), blankRow ? 1 : synonyms.size());
        // The current row, blank or not, already carries Boldo's code.
        QCOMPARE(DM->Sinonimos.fieldByName("CODIGO").asBytes(), QByteArray("000001"));
    }

    void enterStoresTheNormalFormOrRefusesADescription_data() {
        QTest::addColumn<QList<QByteArray>>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("stored");
        QTest::addColumn<QStringList>("messages");
        // CHA DE BOLDO is stored as Cha de boldo, with only the first letter in capitals. A name
        // equal to any component's description, in any letter case and from any group, is refused
        // and nothing is stored.
        QTest::newRow("new synonym") << QList<QByteArray>{} << "CHA DE BOLDO"
                                     << QList<QByteArray>{"Cha de boldo|000001|FIT"} << QStringList{};
        QTest::newRow("description of this group")
            << QList<QByteArray>{} << "camomila" << QList<QByteArray>{} << QStringList{registered("Camomila")};
        QTest::newRow("description of another group")
            << QList<QByteArray>{} << "ALCACHOFRA" << QList<QByteArray>{} << QStringList{registered("Alcachofra")};
        QTest::newRow("empty synonym") << QList<QByteArray>{} << "" << QList<QByteArray>{} << QStringList{};
        QTest::newRow("existing synonym changed into a description")
            << QList<QByteArray>{"Boldinho"} << "CAMOMILA" << QList<QByteArray>{}
            << QStringList{registered("Camomila")};
        // Accents are removed and the name is stored as acido borico, in small letters. ÁLCACHOFRA
        // becomes alcachofra and is not taken for Alcachofra.
        QTest::newRow("accented synonym, normalised once")
            << QList<QByteArray>{} << "ÁCIDO BÓRICO" << QList<QByteArray>{"acido borico|000001|FIT"} << QStringList{};
        QTest::newRow("accented first letter is not the description")
            << QList<QByteArray>{} << "ÁLCACHOFRA" << QList<QByteArray>{"alcachofra|000001|FIT"} << QStringList{};
        // Enter on an existing Boldo Do Chile, without typing anything, stores it again as Boldo
        // do chile.
        QTest::newRow("existing synonym stored again in normal form")
            << QList<QByteArray>{"Boldo Do Chile"} << "" << QList<QByteArray>{"Boldo do chile|000001|FIT"}
            << QStringList{};
    }
    void enterStoresTheNormalFormOrRefusesADescription() {
        QFETCH(QList<QByteArray>, existing);
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, stored);
        QFETCH(QStringList, messages);
        openPanelOnBoldo(existing);
        type(typed);
        Keyboard::press(Qt::Key_Return);
        QCOMPARE(shown(), messages);
        QCOMPARE(storedSynonyms(), stored);
        // No row without a name is left on the server after Enter.
        QCOMPARE(namelessCount(), QByteArray("0"));
        // the grid shows what the server holds, nothing left in edit
        QCOMPARE(DM->Sinonimos.state(), DataSetState::Browse);
        // The grid must list the stored names in the same order as the server query.
        QList<QByteArray> names;
        for (const QByteArray& row : stored)
            names << row.split('|').first();
        QCOMPARE(listed(), names);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GradeSinonimos"));
    }

    void aRowPostedByMovingAwayIsCheckedAsWithEnter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("normal form") << "FOLHA DE BOLDO"
                                     << QList<QByteArray>{"Boldinho|000001|FIT", "Folha de boldo|000001|FIT"}
                                     << QStringList{};
        QTest::newRow("description") << "CAMOMILA" << QList<QByteArray>{"Boldinho|000001|FIT"}
                                     << QStringList{registered("Camomila")};
    }
    void aRowPostedByMovingAwayIsCheckedAsWithEnter() {
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, stored);
        QFETCH(QStringList, messages);
        Rows::synonym(screen->server(), "Boldinho", "000001");
        openPanelOnBoldo({});
        Keyboard::press(Qt::Key_Down); // a new row below the last
        QCOMPARE(DM->Sinonimos.state(), DataSetState::Insert);
        type(typed);
        // Moving up posts the new row, which then gets the same check as Enter: the normal form is
        // stored, while a description is refused and only Boldinho stays.
        Keyboard::press(Qt::Key_Up);
        QCOMPARE(shown(), messages);
        QCOMPARE(storedSynonyms(), stored);
        QCOMPARE(DM->Sinonimos.state(), DataSetState::Browse);
    }

    void deletingARowAsksFirst() {
        openPanelOnBoldo({"Boldinho", "Boldo-do-chile"});
        // The first Ctrl+Delete is answered no and deletes nothing. The second is answered yes and
        // deletes the current row, Boldinho.
        screen->messages().answer = false;
        Keyboard::press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(storedSynonyms().size(), 2);
        screen->messages().answer = true;
        Keyboard::press(Qt::Key_Delete, Qt::ControlModifier);
        // One question was asked for each press.
        QCOMPARE(screen->messages().questions.size(), 2);
        QCOMPARE(storedSynonyms(), QList<QByteArray>{"Boldo-do-chile|000001|FIT"});
    }

    void aSynonymTheServerRefusesIsReported() {
        // A check constraint makes the server refuse the normalised name Cha de boldo.
        screen->server().execute("alter table SINONIMO add constraint NO_CHA check (APELIDO <> 'Cha de boldo')");
        openPanelOnBoldo({});
        type(QStringLiteral("cha de boldo"));
        Keyboard::press(Qt::Key_Return);
        QCOMPARE(shown().size(), 1);
        // Only the start of the message, up to the \r, is compared. It names the normalised
        // synonym and the component code.
        QVERIFY2(shown().first().startsWith(QStringLiteral("Não foi possível gravar a inclusão do sinônimo \"Cha de "
                                                           "boldo\" do componente 000001: o servidor recusou a "
                                                           "gravação.\r")),
                 qPrintable(shown().first()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("GradeSinonimos"));
        QCOMPARE(storedSynonyms(), QList<QByteArray>{});
        QCOMPARE(DM->Sinonimos.state(), DataSetState::Browse);
        // After the refusal the grid holds no row and is back in Browse.
        QCOMPARE(DM->Sinonimos.recordCount(), 0);
    }

    // Enter while the network is down: the synonym waits in the grid, and Enter on it again stores it once.
    void aSynonymSavedDuringADropStaysInTheGridUntilStored() {
        openPanelOnBoldo({});
        // The original AfterPost handler is kept so the wrapper can call it and later be replaced
        // by it again.
        const ClientDataSet::Event send = DM->Sinonimos.AfterPost;
        DM->Sinonimos.AfterPost = [&](ClientDataSet& rows) {
            // Before the original handler runs, every attachment other than this statement's own
            // is deleted through the Firebird monitoring table, which drops those connections.
            screen->server().execute("delete from mon$attachments where mon$attachment_id <> current_connection");
            send(rows);
        };
        type(QStringLiteral("macela"));
        Keyboard::press(Qt::Key_Return);
        // The handler is restored before any check, so the second Enter posts normally.
        DM->Sinonimos.AfterPost = send;
        QCOMPARE(shown().size(), 1);
        QVERIFY2(shown().first().startsWith(QStringLiteral("A conexão com o servidor foi perdida")),
                 qPrintable(shown().first()));
        QCOMPARE(listed(), QList<QByteArray>{"Macela"});
        QCOMPARE(form().GradeSinonimos->model()->rowCount(), 1);
        QCOMPARE(storedSynonyms(), QList<QByteArray>{});
        // The second Enter stores the waiting row once, adds no new message and leaves no pending
        // change.
        Keyboard::press(Qt::Key_Return);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(storedSynonyms(), QList<QByteArray>{"Macela|000001|FIT"});
        QCOMPARE(listed(), QList<QByteArray>{"Macela"});
        QCOMPARE(DM->Sinonimos.changeCount(), 0);
    }

    void fecharDropsARowNotConfirmed() {
        openPanelOnBoldo({});
        type(QStringLiteral("CHA DE BOLDO"));
        // Closing without Enter drops the typed row: the panel hides, the dataset closes, the
        // command buttons come back and nothing is stored.
        QTest::mouseClick(form().BotFechSinon, Qt::LeftButton);
        QVERIFY(form().PainelSinonimos->isHidden());
        QVERIFY(!DM->Sinonimos.active());
        QVERIFY(ScreenState::commandButtonsAre(form(), true));
        QCOMPARE(storedSynonyms(), QList<QByteArray>{});
        QVERIFY(shown().isEmpty());
    }
};

CONTROLS_TEST_MAIN(SynonymPanelTest)

#include "SynonymPanelTest.moc"
