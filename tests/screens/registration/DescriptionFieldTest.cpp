// A description that another component already holds is stored only when the user says so.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// init gives each test a fresh ScreenFixture and cleanup destroys it, so no seeded component or
// answer carries over between tests.
class DuplicateDescriptionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    MessageRecorder& messages() { return screen->messages(); }
    void post() { form().DBNavigator1->button(DBNavigator::Button::Post)->click(); }
    // The rows are ordered by CODIGO so the comparison against a fixed list does not depend on the
    // server's row order.
    QList<QByteArray> codesNamed(const QByteArray& name) {
        return Rows::column(screen->server(), "select CODIGO from COMPONEN where COMPONENTE = ? order by CODIGO",
                            {name});
    }
    // Empty when the server has no such component.
    QList<QByteArray> storedDescriptionOf(const QByteArray& code) {
        return Rows::column(screen->server(), "select COMPONENTE from COMPONEN where CODIGO = ?", {code});
    }
    // The expected question puts the name, code and group into its two lines, split by a carriage
    // return, in that order.
    static QString question(const QString& name, const QString& code, const QString& group) {
        return QStringLiteral("\"%1\" já está cadastrado com o código %2, no grupo %3.\r"
                              "Deseja cadastrar este componente assim mesmo?")
            .arg(name, code, group);
    }

private slots:
    void init() { screen = std::make_unique<ScreenFixture>(); }
    void cleanup() { screen.reset(); }

    void aTwinDescriptionIsStoredOnlyWhenConfirmed_data() {
        QTest::addColumn<bool>("newComponent"); // else Alecrim is edited
        QTest::addColumn<QString>("typed");
        // "normal" is the form the typed text is stored in, first letter capital and the rest
        // small: "hortela PIMENTA" becomes "Hortela pimenta".
        QTest::addColumn<QByteArray>("normal");
        QTest::addColumn<QString>("holder"); // code and group of the component that has it
        QTest::addColumn<bool>("answer");
        QTest::newRow("new, a herb's name, Sim")
            << true << "hortela PIMENTA" << QByteArray("Hortela pimenta") << "000033 FIT" << true;
        QTest::newRow("new, a herb's name, Não")
            << true << "hortela PIMENTA" << QByteArray("Hortela pimenta") << "000033 FIT" << false;
        // The seeded "000050" description differs from the typed "PROPOLIS" in case and in one
        // byte, yet it is still reported as the holder, so the match is looser than byte equality.
        QTest::newRow("edited into another group's name, Sim")
            << false << "PROPOLIS" << QByteArray("Propolis") << "000050 ALO" << true;
        QTest::newRow("edited into another group's name, Não")
            << false << "PROPOLIS" << QByteArray("Propolis") << "000050 ALO" << false;
    }
    void aTwinDescriptionIsStoredOnlyWhenConfirmed() {
        QFETCH(bool, newComponent);
        QFETCH(QString, typed);
        QFETCH(QByteArray, normal);
        QFETCH(QString, holder);
        QFETCH(bool, answer);
        screen->seedComponent("000033", "Hortela pimenta");
        screen->seedComponent("000040", "Alecrim");
        screen->seedComponent("000050", "Pr\xf3polis", "ALO"); // as another group's program stores it
        if (newComponent) {
            screen->startLoggedIn();
            form().DBNavigator1->button(DBNavigator::Button::Insert)->click();
            QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit1"));
        } else {
            EditingSteps::startEditing(*screen); // Alecrim, the first herb
        }
        // A new component is expected to get "000051", one past the highest seeded code, "000050";
        // an edit keeps Alecrim's "000040".
        const QByteArray ownCode = newComponent ? "000051" : "000040";
        // The state is read before typing so that, after "Não", the data set can be shown to be
        // back in that same insert or edit state.
        const DataSetState editing = DM->Componentes.state();
        EditingSteps::typeOver(form().DBEdit1, typed);
        // The recorder answers the next question with this value, so it has to be set before the
        // post.
        messages().answer = answer;
        post();

        // "000033 FIT" splits into the code, "000033", and the group, "FIT", which go into the
        // expected question.
        const QStringList holderParts = holder.split(QLatin1Char(' '));
        // Exactly one question is asked, and it is asked with "Não" as the default button.
        QCOMPARE(messages().questionsDefaultNo,
                 QStringList{question(QString::fromLatin1(normal), holderParts[0], holderParts[1])});
        QVERIFY(messages().shown.isEmpty());
        if (answer) {
            QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
            // After "Sim" the record is posted, and the server holds the normalised text, not what
            // was typed.
            QCOMPARE(storedDescriptionOf(ownCode), QList<QByteArray>{normal});
            return;
        }
        // "Não": back in the description, the text kept, nothing stored
        QCOMPARE(DM->Componentes.state(), editing);
        // After "Não" nothing reaches the server: a new component has no row at all, and the
        // edited one still holds "Alecrim".
        QCOMPARE(storedDescriptionOf(ownCode), newComponent ? QList<QByteArray>{} : QList<QByteArray>{"Alecrim"});
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit1"));
        QCOMPARE(form().DBEdit1->text(), QString::fromLatin1(normal));
        QVERIFY(!form().DBEdit1->isReadOnly());
        // The close button stays disabled because the record is still being edited.
        QVERIFY(!form().BotFecharComp->isEnabled());

        // another description then goes through without a question
        EditingSteps::typeOver(form().DBEdit1, QStringLiteral("Hortela crespa"));
        post();
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        // The count stays at one, which proves the second post asked nothing.
        QCOMPARE(messages().questionsDefaultNo.size(), 1);
        QCOMPARE(storedDescriptionOf(ownCode), QList<QByteArray>{"Hortela crespa"});
    }

    // Twins stored before (one of them in another form by another program): editing one asks nothing.
    void anEditThatKeepsItsOwnDescriptionAsksNothing() {
        EditingSteps::seedComponent(*screen, "000033", "Hortela pimenta");
        EditingSteps::seedComponent(*screen, "000034", "HORTELA PIMENTA"); // first in the list's order
        EditingSteps::startEditing(*screen);
        // This confirms the capitalised twin, "000034", is the record being edited.
        QCOMPARE(DM->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000034"));
        EditingSteps::typeOver(form().DBEdit3, QStringLiteral("25"));
        // The answer is "Não", so any question would have stopped the post; reaching Browse shows
        // that none was asked.
        messages().answer = false;
        post();
        QVERIFY(messages().questions.isEmpty());
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        // Both twins are still stored unchanged under their own codes.
        QCOMPARE(codesNamed("Hortela pimenta"), (QList<QByteArray>{"000033", "000034"}));
        QCOMPARE(Rows::single(screen->server(), "select ESTOQUECRITICO from COMPONEN where CODIGO = '000034'"),
                 QByteArray("25"));
    }
};

CONTROLS_TEST_MAIN(DuplicateDescriptionTest)

#include "DescriptionFieldTest.moc"
