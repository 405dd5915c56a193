// Enter and exit moments, keys and the context popup, as controls see them through EventHooks.
#include "ControlsTestMain.h"
#include "Keyboard.h"

#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EventHooks.h"
#include "platform/ui/FocusMoves.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A window with two fields in a panel and one outside it, every enter and exit written to a log.
struct HookedWindow {
    // The hook lambdas capture this, so a HookedWindow must stay where it was built. Each test
    // keeps it as a local.
    HookedWindow() {
        auto* layout = new QVBoxLayout(&window);
        auto* inner = new QVBoxLayout(&panel);
        inner->addWidget(&first);
        inner->addWidget(&second);
        layout->addWidget(&panel);
        layout->addWidget(&outside);
        // Registers the enter and exit hooks for the panel and for every field, each tagged with
        // its name. The name is copied into each lambda.
        for (auto [widget, name] : {std::pair<QWidget*, QString>{&panel, QStringLiteral("panel")},
                                    {&first, QStringLiteral("first")},
                                    {&second, QStringLiteral("second")},
                                    {&outside, QStringLiteral("outside")}}) {
            EventHooks::on(widget).OnEnter = [this, name] { log << QStringLiteral("enter ") + name; };
            EventHooks::on(widget).OnExit = [this, name] { log << QStringLiteral("exit ") + name; };
        }
    }
    QWidget window;
    // Each widget takes an earlier member as its parent, so the members must stay in this order.
    QWidget panel{&window};
    QLineEdit first{&panel};
    QLineEdit second{&panel};
    QLineEdit outside{&window};
    QStringList log;
};
} // namespace

class EventHooksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { MessageRecorder::installNew(); }

    void enterAndExitFollowFocusMovesAndContainers() {
        HookedWindow hooked;
        hooked.first.setFocus();
        QVERIFY(Keyboard::showActive(hooked.window));
        // This check retries because focus arrives only after the window becomes active. The
        // container is entered before its child.
        QTRY_COMPARE(hooked.log, (QStringList{"enter panel", "enter first"}));
        hooked.log.clear();
        hooked.second.setFocus();
        // Moving between two fields of the same panel neither exits nor re-enters the panel.
        QCOMPARE(hooked.log, (QStringList{"exit first", "enter second"}));
        hooked.log.clear();
        Keyboard::press(Qt::Key_Tab);
        // Leaving the panel logs the child's exit before the panel's exit, then the enter of the
        // new field.
        QCOMPARE(hooked.log, (QStringList{"exit second", "exit panel", "enter outside"}));
    }

    void exitDoesNotRunWhenTheWindowLosesActivation_data() {
        QTest::addColumn<bool>("modal");
        QTest::newRow("a modal dialog opens") << true;
        QTest::newRow("another window is activated") << false;
    }
    void exitDoesNotRunWhenTheWindowLosesActivation() {
        QFETCH(bool, modal);
        HookedWindow hooked;
        hooked.first.setFocus();
        QVERIFY(Keyboard::showActive(hooked.window));
        QTRY_VERIFY(hooked.first.hasFocus());
        hooked.log.clear();

        // Covers both a modal dialog and a plain window taking activation away.
        QDialog other;
        if (modal)
            other.setModal(true);
        QLineEdit inOther(&other);
        QVERIFY(Keyboard::showActive(other));
        QTRY_VERIFY(inOther.hasFocus());
        other.close();
        QVERIFY(Keyboard::showActive(hooked.window));
        QTRY_VERIFY(hooked.first.hasFocus());
        // Neither losing nor regaining activation logs anything, so first still counts as entered.
        QCOMPARE(hooked.log, QStringList{});

        hooked.outside.setFocus();
        // A later real focus move still logs exits for first and its panel, which shows they were
        // never exited during the switch.
        QCOMPARE(hooked.log, (QStringList{"exit first", "exit panel", "enter outside"}));
    }

    void focusMovedWhileInactiveIsSettledOnReturn() {
        HookedWindow hooked;
        hooked.first.setFocus();
        QVERIFY(Keyboard::showActive(hooked.window));
        QTRY_VERIFY(hooked.first.hasFocus());
        hooked.log.clear();
        QDialog box;
        QVERIFY(Keyboard::showActive(box));
        hooked.outside.setFocus(); // what a handler does after its message box
        box.close();
        QVERIFY(Keyboard::showActive(hooked.window));
        // The move made while inactive is logged once activation returns, exactly as if it had
        // been direct. The check retries because reactivation is asynchronous.
        QTRY_COMPARE(hooked.log, (QStringList{"exit first", "exit panel", "enter outside"}));
    }

    void keyPressSeesCharactersAndCanConsumeOrReplaceThem() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        QString seen;
        QList<int> keysDown;
        EventHooks::on(edit).OnKeyDown = [&](int key, Qt::KeyboardModifiers, bool&) { keysDown << key; };
        EventHooks::on(edit).OnKeyPress = [&](QChar& key) {
            // seen keeps each character as it arrived, before the hook replaces it.
            seen += key;
            if (key == QLatin1Char('\r')) {
                key = QChar();
                // The Enter is consumed, so the line edit never emits returnPressed, and focus
                // moves to the next field instead.
                FocusMoves::selectNext(edit);
            } else {
                // Upper-casing a letter changes what the edit inserts, while Backspace passes
                // through unchanged.
                key = key.toUpper();
            }
        };
        QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
        edit->setFocus();
        QVERIFY(Keyboard::showActive(window));
        QTRY_VERIFY(edit->hasFocus());

        Keyboard::type(QStringLiteral("ab"));
        Keyboard::press(Qt::Key_Backspace);
        Keyboard::press(Qt::Key_Enter, Qt::KeypadModifier);

        // Trace: a and b are typed as A and B, Backspace removes the B, and the consumed Enter
        // leaves "A" with focus on next.
        QCOMPARE(seen, QStringLiteral("ab\b\r"));
        // The keypad Enter reaches OnKeyDown as Qt::Key_Return.
        QCOMPARE(keysDown, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_Backspace, Qt::Key_Return}));
        QCOMPARE(edit->text(), QStringLiteral("A"));
        QCOMPARE(returnPressed.count(), 0);
        QVERIFY(next->hasFocus());
    }

    void contextPopupRunsOnceBeforeTheMenu_data() {
        QTest::addColumn<bool>("grid");
        QTest::newRow("line edit") << false;
        QTest::newRow("grid, a scroll area") << true;
    }
    void contextPopupRunsOnceBeforeTheMenu() {
        QFETCH(bool, grid);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The cast gives both branches of the conditional the same QWidget pointer type.
        QWidget* control = grid ? static_cast<QWidget*>(new DBGrid(&window)) : new QLineEdit(&window);
        layout->addWidget(control);
        QStringList order;
        // With a custom policy the widget emits customContextMenuRequested instead of opening its
        // own menu, which lets the test record the menu's turn.
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this, [&] { order << QStringLiteral("menu"); });
        EventHooks::on(control).OnContextPopup = [&] { order << QStringLiteral("hook"); };
        QVERIFY(Keyboard::showActive(window));
        // What a right click sends, to the widget under the mouse: a scroll area's viewport.
        QWidget* clicked = grid ? static_cast<DBGrid*>(control)->viewport() : control;
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), clicked->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(clicked, &rightClick);
        // The hook must run exactly once, and before the menu signal, for both the line edit and
        // the grid's viewport.
        QCOMPARE(order, (QStringList{"hook", "menu"}));
    }
};

CONTROLS_TEST_MAIN(EventHooksTest)

#include "EventHooksTest.moc"
