// Esc and Enter pressing the window's cancel and default buttons.
#include "ComponentTable.h"
#include "ControlsTestMain.h"
#include "Keyboard.h"

#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/EventHooks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Adds a push button to window's existing layout, so window must already have one. Auto-default is
// off so that Qt's own auto-default handling takes no part and only the roles set through
// DialogRoles decide which button Enter clicks.
QPushButton* roleButton(QWidget& window, const QString& caption) {
    auto* button = new QPushButton(caption, &window);
    button->setAutoDefault(false);
    window.layout()->addWidget(button);
    return button;
}
} // namespace

class DialogRolesTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    // QtTest runs init before each test function, so each function starts with a new recorder.
    void init() { MessageRecorder::installNew(); }

    // Keys and modifiers are stored as ints and converted back before pressing. An empty clicked
    // means no button may act, and fieldGotEnter says whether the line edit itself must emit
    // returnPressed.
    void keysPressVisibleEnabledRoleButtons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("fieldGotEnter");
        const int none = Qt::NoModifier;
        QTest::newRow("Esc clicks the cancel button") << int(Qt::Key_Escape) << none << ""
                                                      << "cancel" << false;
        QTest::newRow("Enter clicks the default button") << int(Qt::Key_Return) << none << ""
                                                         << "default" << false;
        QTest::newRow("keypad Enter too") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << ""
                                          << "default" << false;
        QTest::newRow("hidden cancel button") << int(Qt::Key_Escape) << none << "hide cancel"
                                              << "" << false;
        QTest::newRow("disabled cancel button") << int(Qt::Key_Escape) << none << "disable cancel"
                                                << "" << false;
        QTest::newRow("hidden default button: the field gets Enter") << int(Qt::Key_Return) << none << "hide default"
                                                                     << "" << true;
        QTest::newRow("no default button") << int(Qt::Key_Return) << none << "no default"
                                           << "" << true;
        // With takesEscape set on the focused field, Esc goes to the field, and the cancel button
        // stays unclicked.
        QTest::newRow("the field takes Esc itself") << int(Qt::Key_Escape) << none << "field takes Escape"
                                                    << "" << false;
    }
    void keysPressVisibleEnabledRoleButtons() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, change);
        QFETCH(QString, clicked);
        QFETCH(bool, fieldGotEnter);
        QWidget window;
        new QVBoxLayout(&window);
        auto* field = new QLineEdit(&window);
        window.layout()->addWidget(field);
        QPushButton* cancel = roleButton(window, QStringLiteral("Esc"));
        QPushButton* ok = roleButton(window, QStringLiteral("Enter"));
        // The roles are set through the field but read back through the window at the end. Both
        // routes must therefore reach the same roles.
        DialogRoles::of(field).setCancelButton(cancel);
        DialogRoles::of(field).setDefaultButton(ok);
        QStringList clicks;
        connect(cancel, &QPushButton::clicked, this, [&] { clicks << QStringLiteral("cancel"); });
        connect(ok, &QPushButton::clicked, this, [&] { clicks << QStringLiteral("default"); });
        // The spy shows whether Enter reached the line edit itself instead of a button.
        QSignalSpy returnPressed(field, &QLineEdit::returnPressed);
        int keysSeenByField = 0;
        // Counts keys that reach the field's OnKeyPress hook, so the test can see who handled the
        // key.
        EventHooks::on(field).OnKeyPress = [&](QChar&) { ++keysSeenByField; };
        if (change == QLatin1String("hide cancel"))
            cancel->hide();
        if (change == QLatin1String("disable cancel"))
            cancel->setEnabled(false);
        if (change == QLatin1String("hide default"))
            ok->hide();
        if (change == QLatin1String("no default"))
            DialogRoles::of(&window).setDefaultButton(nullptr);
        if (change == QLatin1String("field takes Escape"))
            field->setProperty("takesEscape", true);
        field->setFocus();
        QVERIFY(Keyboard::showActive(window));
        // Keys are pressed only once the field really has focus, because the roles are looked up
        // from the focused widget's window.
        QTRY_VERIFY(field->hasFocus());

        Keyboard::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(clicks, clicked.isEmpty() ? QStringList{} : QStringList{clicked});
        QCOMPARE(returnPressed.count(), fieldGotEnter ? 1 : 0);
        // When no button acts, the field's hook sees the key exactly once.
        QCOMPARE(keysSeenByField, clicked.isEmpty() ? 1 : 0); // a button that acts takes the key first
        QCOMPARE(DialogRoles::of(&window).defaultButton(), change == QLatin1String("no default") ? nullptr : ok);
    }

    // While a record is in Edit or Insert, Esc belongs to the grid to cancel it. Only an Esc while
    // browsing reaches the cancel button.
    void gridTakesEscWhileARecordIsEdited() {
        ComponentTable table(folder.path());
        table.seed(2);
        table.open();
        QWidget window;
        new QVBoxLayout(&window);
        auto* grid = new DBGrid(&window);
        grid->setDataSource(&table.source);
        grid->setColumns({{"COMPONENTE", {}, 0}});
        window.layout()->addWidget(grid);
        QPushButton* cancel = roleButton(window, QStringLiteral("Esc"));
        DialogRoles::of(grid).setCancelButton(cancel);
        QSignalSpy cancelClicked(cancel, &QPushButton::clicked);
        grid->setFocus();
        QVERIFY(Keyboard::showActive(window));
        QTRY_VERIFY(grid->hasFocus());

        // One typed character starts an edit of the current record, which is the first.
        Keyboard::type(QStringLiteral("x"));
        QCOMPARE(table.rows.state(), DataSetState::Edit);
        Keyboard::press(Qt::Key_Escape);
        QCOMPARE(cancelClicked.count(), 0);
        QCOMPARE(table.rows.state(), DataSetState::Browse);
        // The cancelled edit leaves the field at its seeded value.
        QCOMPARE(table.rows.fieldByName("COMPONENTE").asString(), QStringLiteral("Componente 1"));

        table.rows.last();
        Keyboard::press(Qt::Key_Down); // a new record, no cell open
        QCOMPARE(table.rows.state(), DataSetState::Insert);
        // The first Esc abandons the new record and clicks nothing.
        Keyboard::press(Qt::Key_Escape);
        QCOMPARE(cancelClicked.count(), 0);
        QCOMPARE(table.rows.state(), DataSetState::Browse);

        // With nothing left to cancel, Esc now goes to the window's cancel button.
        Keyboard::press(Qt::Key_Escape);
        QCOMPARE(cancelClicked.count(), 1);
    }
};

CONTROLS_TEST_MAIN(DialogRolesTest)

#include "DialogRolesTest.moc"
