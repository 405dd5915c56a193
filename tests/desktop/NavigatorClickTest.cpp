// The navigator clicked with the mouse while a field is being typed into: the field's exit rule runs first,
// and the post stores what it made.
#include "Desktop.h"
#include "PostingFromAField.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"

#include <QApplication>
#include <QToolButton>
#include <QtTest>

class NavigatorClickTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    // A real click through the X server on one of the navigator's own buttons, so the focus leaves
    // the field as it would under the user's hand.
    void clickNavigator(DBNavigator::Button which) { Desktop::click(form().DBNavigator1->button(which)); }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        PostingFromAField::seed(*screen);
        screen->startLoggedIn();
        // Each test starts in Edit state with the focus on the first field, reached by clicking
        // Edit and then waiting for the focus.
        clickNavigator(DBNavigator::Button::Edit);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().DBEdit1));
    }
    void cleanup() { screen.reset(); }

    void postingByMouseFromAFieldStoresWhatItsExitRuleMade_data() { PostingFromAField::addCases(); }
    void postingByMouseFromAFieldStoresWhatItsExitRuleMade() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        QWidget* control = screen->find(field.toLatin1());
        Desktop::click(control);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        // Selects the field's whole text so that what is typed replaces it.
        Desktop::key(QStringLiteral("ctrl+a"));
        Desktop::type(typed);
        // Waits until the typed text has reached the field before clicking, so the post never
        // overtakes the keystrokes.
        QTRY_COMPARE(control->property("text").toString(), typed);
        clickNavigator(DBNavigator::Button::Post);
        QTRY_COMPARE(DM->Componentes.state(), DataSetState::Browse);
        // Neither a message nor an exception may appear; the stored column must then hold what the
        // exit rule made of the typed text.
        QCOMPARE(screen->messages().shown + screen->messages().exceptions, QStringList());
        QCOMPARE(Rows::single(screen->server(), stored), expected);
    }

    void aRefusedCostKeepsTheFocusAndTheClickPostsNothing() {
        Desktop::click(form().DBEdit2);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().DBEdit2));
        Desktop::key(QStringLiteral("ctrl+a"));
        Desktop::type(QStringLiteral("0"));
        clickNavigator(DBNavigator::Button::Post);
        // The refused zero raises exactly one message; the focus, the Edit state and the stored
        // 0.31000000 must all survive it.
        QTRY_COMPARE(screen->messages().shown.size(), 1);
        QTest::qWait(200); // the release of the click must not post either
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().DBEdit2));
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QCOMPARE(Rows::single(screen->server(), "select CUSTOUNITR from COMPONEN"), QByteArray("0.31000000"));
    }
};

int main(int argc, char** argv) {
    return Desktop::runTests<NavigatorClickTest>(argc, argv);
}

#include "NavigatorClickTest.moc"
