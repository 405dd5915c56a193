// "Ajuda" of the registration screen: a fresh tutorial window, modal, on the current help subject.
#include "ControlsTestMain.h"
#include "Rows.h"
#include "ScreenFixture.h"
#include "TestConnection.h"

#include "data/udm.h"
#include "platform/db/Connection.h"
#include "platform/ui/DBMemo.h"
#include "screens/tutorial/HelpSubject.h"
#include "screens/tutorial/UnitDOC.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>

class HelpMenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    // The Form2 present after login; each "Ajuda" must open a different window and put this one
    // back in Form2 afterwards.
    TForm2* startupWindow = nullptr;

    TFormCadCaps& form() { return screen->form(); }
    void seedPage(const QByteArray& subject, int page, const QByteArray& text) {
        // The help pages are written straight into the tutorial database under the fixture's drive
        // root, where the tutorial window reads them.
        const auto tutorial = TestConnection::to(screen->driveRoot() + QStringLiteral("/c/quintara/tutorial.bd"));
        Rows::insert(*tutorial, "TUTORIAL", {"ASSUNTO", "PAGINA", "TEXTO"}, {subject, qint64(page), text});
    }

    static void rightClick(QWidget* control) {
        const QPoint at = control->rect().center();
        // The event carries the control's centre in both local and global coordinates, and
        // sendEvent delivers it at once.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &event);
    }

    // Chooses "Ajuda" and runs the checks inside the modal loop of the window it opens, once that window is
    // activated; the window is then closed with its close box. Returns once "Ajuda" has returned.
    void chooseHelp(const std::function<void(TForm2&)>& whileOpen, bool fromOpenMenu = false) {
        // The timer is tied to this local object, so if no modal loop ever ran it, it is destroyed
        // on return and never touches this call's dead locals.
        QObject scope; // ends the timer with this call if no modal loop ever ran it
        bool ran = false;
        QPointer<TForm2> opened;
        // A zero timer fires on the next pass of an event loop; while "Ajuda" blocks, that is the
        // modal loop of the window it opened.
        QTimer::singleShot(0, &scope, [&] {
            // The guard closes the modal window even when a failed QTRY or QCOMPARE returns early
            // from the lambda, so "Ajuda" returns and the test does not hang.
            const auto closeBox = qScopeGuard([] {
                if (auto* open = qobject_cast<TForm2*>(QApplication::activeModalWidget()))
                    open->close();
            });
            // Waits until Form2 holds a new window that is modal and whose tutorial data set is
            // being edited.
            QTRY_VERIFY(Form2 != startupWindow && Form2->isModal() && DM->Tutorial.isEditing());
            QCOMPARE(QApplication::activeModalWidget(), Form2);
            // The QPointer turns null once the opened window is deleted, which is checked after
            // "Ajuda" returns.
            opened = Form2;
            ran = true;
            whileOpen(*Form2);
        });
        // One path clicks the item in the popup menu already open from the right-click; the other
        // triggers the action directly.
        if (fromOpenMenu)
            QTest::mouseClick(form().PopupMenu1, Qt::LeftButton, {},
                              form().PopupMenu1->actionGeometry(form().ManualdeOperao1).center());
        else
            form().ManualdeOperao1->trigger();
        // If this is false, no modal loop ran, which means no window was opened.
        QVERIFY(ran);
        QTRY_VERIFY(opened.isNull()); // released after "Ajuda"
        QCOMPARE(Form2, startupWindow);
        QVERIFY(!DM->Tutorial.active());
    }

private slots:
    void init() {
        // HelpSubject is a global, so it is cleared before and after each test to keep one test's
        // subject out of the next.
        HelpSubject.clear();
        screen = std::make_unique<ScreenFixture>();
        screen->startLoggedIn();
        startupWindow = Form2;
    }
    void cleanup() {
        screen.reset();
        HelpSubject.clear();
    }

    void ajudaOpensThePagesOfTheHelpSubject_data() {
        QTest::addColumn<bool>("byRightClick");
        QTest::newRow("subject set, menu item triggered") << false;
        QTest::newRow("right-click on Pes&quisar, menu item clicked") << true;
    }
    void ajudaOpensThePagesOfTheHelpSubject() {
        QFETCH(bool, byRightClick);
        seedPage("PESQUISAR", 1, "Para localizar um fitoterapico");
        if (byRightClick) {
            // The subject starts as "NAVEGADOR", but the window must show "PESQUISAR", so the
            // right-click on the search button has to change it.
            HelpSubject = "NAVEGADOR";
            rightClick(form().BotPesqcomp);
            QTRY_VERIFY(form().PopupMenu1->isVisible());
        } else {
            HelpSubject = "PESQUISAR";
        }
        chooseHelp(
            [](TForm2& window) {
                QCOMPARE(window.DBEdit1->toPlainText(), QStringLiteral("PESQUISAR"));
                QCOMPARE(window.DBRichEdit1->toPlainText(), QStringLiteral("Para localizar um fitoterapico"));
            },
            byRightClick);
        // Choosing the item closes the popup menu.
        QVERIFY(form().PopupMenu1->isHidden());
    }

    void secondOpeningStartsWhereTheFirstWasClosed() {
        chooseHelp([](TForm2& window) {
            // The first window is moved and widened; the second opening must start with that
            // position and width.
            window.move(40, 60);
            window.setOuterWidth(600);
        });
        chooseHelp([](TForm2& window) {
            QCOMPARE(window.pos(), QPoint(40, 60));
            QCOMPARE(window.outerWidth(), 600);
            // The height, left untouched, stays at 272.
            QCOMPARE(window.outerHeight(), 272);
        });
    }

    void beforeAnySubjectThePagesOfTheEmptySubject() {
        // Pages exist both for the empty subject and for "PESQUISAR"; with no subject set, only
        // the empty subject's page may be shown.
        seedPage("", 1, "sem assunto");
        seedPage("PESQUISAR", 1, "Para localizar");
        HelpSubject.clear(); // as at start, before the login's focus moves set one
        chooseHelp([](TForm2& window) {
            QCOMPARE(window.DBEdit1->toPlainText(), QString());
            QCOMPARE(window.DBRichEdit1->toPlainText(), QStringLiteral("sem assunto"));
        });
    }
};

CONTROLS_TEST_MAIN(HelpMenuTest)

#include "HelpMenuTest.moc"
