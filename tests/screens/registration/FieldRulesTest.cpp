// Enter moving on from every field, the highlight of the fields being typed into, and the unit in small letters.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "PostingFromAField.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "screens/registration/ScreenColours.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class FieldRulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    // Holds the object names of the widgets that receive focus, in order; it is filled only once
    // followFocus has been called.
    QStringList focusTrail;

    TFormCadCaps& form() { return screen->form(); }
    // Every call adds another connection, so cleanup must disconnect it; otherwise the handler
    // outlives the fixture and writes into the next test's trail.
    void followFocus() {
        connect(qApp, &QApplication::focusChanged, this, [this] { focusTrail << EditingSteps::focusName(); });
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        // The trail is cleared in init so that no test sees names left over from an earlier one.
        focusTrail.clear();
    }
    void cleanup() {
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
        screen.reset();
    }

    void enterWalksTheFieldsAndTheHighlightFollows() {
        EditingSteps::seedComponent(*screen, "000001", "Camomila");
        EditingSteps::startEditing(*screen);
        // The highlight checks would prove nothing if the two colours were the same.
        QVERIFY(ScreenColours::tooltipBackground() != ScreenColours::windowBackground());
        // The order Enter follows from the description field; each field it reaches takes the
        // tooltip colour, and the field it left goes back to the window colour.
        QWidget* const highlighted[] = {form().DBCBGrupo, form().DBEdit2,
                                        form().DBEdit5,   form().DBEditValidadeProdManip,
                                        form().DBEdit3,   form().DBEdit4};
        QWidget* previous = nullptr;
        for (QWidget* next : highlighted) {
            EditingSteps::press(Qt::Key_Return);
            QTRY_COMPARE(EditingSteps::focusName(), next->objectName());
            QCOMPARE(EditingSteps::background(next), ScreenColours::tooltipBackground());
            if (previous)
                QCOMPARE(EditingSteps::background(previous), ScreenColours::windowBackground());
            previous = next;
        }
        // Focus is followed only from here, so the trail holds just the moves made by the last
        // Enter.
        followFocus();
        EditingSteps::press(Qt::Key_Return); // the last field goes back to the cost through the category
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit2"));
        // The trail shows the focus passed through the category box before landing on the cost
        // field, not that it jumped there directly.
        QCOMPARE(focusTrail, (QStringList{QStringLiteral("DBCBGrupo"), QStringLiteral("DBEdit2")}));
        // The category box, passed through on the way, and the last field both lose the highlight;
        // only the cost keeps it.
        QCOMPARE(EditingSteps::background(form().DBCBGrupo), ScreenColours::windowBackground());
        QCOMPARE(EditingSteps::background(form().DBEdit4), ScreenColours::windowBackground());
        QCOMPARE(EditingSteps::background(form().DBEdit2), ScreenColours::tooltipBackground());
        QVERIFY(screen->messages().shown.isEmpty());
    }

    void enterMovesOnFromAFieldReachedByAClick_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("next");
        // Each row clicks a field that the Enter walk does not reach and gives the field Enter
        // must move to from there; the supplier and the expiry both lead to the
        // manipulated-product expiry.
        QTest::newRow("code") << "DBEdit50"
                              << "DBCBGrupo";
        QTest::newRow("unit") << "DBEditUnid"
                              << "DBEdit2";
        QTest::newRow("supplier") << "DBEditFornecedor"
                                  << "DBEditValidadeProdManip";
        QTest::newRow("expiry") << "DBECValidade"
                                << "DBEditValidadeProdManip";
    }
    void enterMovesOnFromAFieldReachedByAClick() {
        QFETCH(QString, clicked);
        QFETCH(QString, next);
        EditingSteps::seedComponent(*screen, "000001", "Camomila");
        EditingSteps::startEditing(*screen);
        QWidget* control = nullptr;
        FIND_CONTROL(control, *screen, clicked.toLatin1().constData());
        EditingSteps::click(control);
        EditingSteps::press(Qt::Key_Return);
        QTRY_COMPARE(EditingSteps::focusName(), next);
    }

    void theUnitIsStoredInSmallLetters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("capitals") << QStringLiteral("ML") << QStringLiteral("ml");
        // Only the plain capital is lowered, so "ÀG" becomes "Àg".
        QTest::newRow("accented capital stays") << QStringLiteral("ÀG") << QStringLiteral("Àg");
    }
    void theUnitIsStoredInSmallLetters() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditingSteps::seedComponent(*screen, "000001", "Camomila");
        EditingSteps::startEditing(*screen);
        EditingSteps::typeOver(form().DBEditUnid, typed);
        // While the text is being typed it is kept as typed; the change to small letters happens
        // when Enter leaves the field.
        QCOMPARE(form().DBEditUnid->text(), typed);
        EditingSteps::press(Qt::Key_Return);
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit2"));
        QCOMPARE(form().DBEditUnid->text(), stored);
        form().DBNavigator1->button(DBNavigator::Button::Post)->click();
        // The server holds the lowered text in its Windows-1252 bytes.
        QCOMPARE(Rows::single(screen->server(), "select UNID from COMPONEN"), Win1252::fromUnicode(stored));
    }

    // A click on the navigator takes the focus first: the field's exit rule runs on the record being edited,
    // and the post stores what the rule made of it.
    void postingFromAFieldStoresWhatItsExitRuleMade_data() { PostingFromAField::addCases(); }
    // Each row, from PostingFromAField::addCases, gives the field, the text typed, a query that
    // reads the stored value and the bytes that query must return.
    void postingFromAFieldStoresWhatItsExitRuleMade() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        PostingFromAField::seed(*screen);
        EditingSteps::startEditing(*screen);
        QWidget* control = nullptr;
        FIND_CONTROL(control, *screen, field.toLatin1().constData());
        EditingSteps::typeOver(control, typed);
        // A real mouse click is used instead of click() so that the navigator takes the focus and
        // the field's exit rule runs before the post.
        clickNavigator(DBNavigator::Button::Post);
        // Neither a message nor an exception may be shown during the post.
        QCOMPARE(screen->messages().shown + screen->messages().exceptions, QStringList());
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        QCOMPARE(EditingSteps::focusName(), QStringLiteral("DBNavigator1"));
        QCOMPARE(Rows::single(screen->server(), stored), expected);
    }

    void aRefusedCostKeepsTheFocusAndNothingIsPosted() {
        PostingFromAField::seed(*screen);
        EditingSteps::startEditing(*screen);
        // A cost of zero is refused by the cost field's exit rule.
        EditingSteps::typeOver(form().DBEdit2, QStringLiteral("0"));
        clickNavigator(DBNavigator::Button::Post);
        // One message is shown, the focus stays on the cost, the record stays in Edit, and the
        // server keeps the seeded cost of 0.31.
        QCOMPARE(screen->messages().shown.size(), 1);
        QCOMPARE(EditingSteps::focusName(), QStringLiteral("DBEdit2"));
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QCOMPARE(Rows::single(screen->server(), "select CUSTOUNITR from COMPONEN"), EditingSteps::stored("0.31"));
    }

private:
    // A press and release of the left button on the navigator's button, as the user's mouse gives them.
    void clickNavigator(DBNavigator::Button which) {
        QToolButton* button = form().DBNavigator1->button(which);
        // The click uses no keyboard modifiers and lands at the button's centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

CONTROLS_TEST_MAIN(FieldRulesTest)

#include "FieldRulesTest.moc"
