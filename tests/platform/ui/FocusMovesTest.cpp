// Moving on as Tab does, and focusing only what can take the focus.
#include "ControlsTestMain.h"
#include "Keyboard.h"

#include "platform/ui/DBComboBox.h"
#include "platform/ui/FocusMoves.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Fields in tab order: "hidden" is hidden, "disabled" disabled, "clickOnly" no tab stop, "combo" an editable
// combo box (with an edit of its own inside).
struct Fields {
    // Six fields are created in the listed order and laid out top to bottom; the tab order the
    // cases rely on is the order in which the widgets are created.
    Fields() {
        auto* layout = new QVBoxLayout(&window);
        for (const char* name : {"first", "hidden", "disabled", "clickOnly", "combo", "last"}) {
            QWidget* field =
                qstrcmp(name, "combo") == 0 ? static_cast<QWidget*>(new DBComboBox(&window)) : new QLineEdit(&window);
            field->setObjectName(QString::fromLatin1(name));
            layout->addWidget(field);
        }
        // The three exceptions are applied after the loop, found again by object name, so every
        // name in the list has to be unique.
        field("hidden")->hide();
        field("disabled")->setEnabled(false);
        field("clickOnly")->setFocusPolicy(Qt::ClickFocus);
    }
    // findChild returns null when no child has the name, and every caller dereferences the result,
    // so a misspelled name in a data row crashes instead of failing.
    QWidget* field(const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }
    QWidget window;
};
} // namespace

class FocusMovesTest : public QObject {
    Q_OBJECT

private slots:
    void selectNextGoesWhereTabGoes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // From "first", selectNext has to pass over "hidden", "disabled" and "clickOnly" all at
        // once before landing on "combo".
        QTest::newRow("skips hidden, disabled and non-tab-stop fields")
            << QStringLiteral("first") << QStringLiteral("combo");
        QTest::newRow("from a field that is no tab stop") << QStringLiteral("clickOnly") << QStringLiteral("combo");
        // The combo box holds a child edit, which must not count as a separate stop, so the next
        // stop is "last".
        QTest::newRow("from a combo box, past its own edit") << QStringLiteral("combo") << QStringLiteral("last");
        // Past the last stop the order wraps round to the first field.
        QTest::newRow("round from the last") << QStringLiteral("last") << QStringLiteral("first");
    }
    void selectNextGoesWhereTabGoes() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Fields fields;
        // QApplication::focusWidget only reports focus in the active window, so the window is
        // shown and activated before any focus is set.
        QVERIFY(Keyboard::showActive(fields.window));
        fields.field(qPrintable(from))->setFocus();
        // Focus can arrive through queued events, so QTRY_COMPARE keeps polling until the start
        // field really holds it before moving on.
        QTRY_COMPARE(QApplication::focusWidget(), fields.field(qPrintable(from)));
        FocusMoves::selectNext(fields.field(qPrintable(from)));
        QTRY_COMPARE(QApplication::focusWidget(), fields.field(qPrintable(to)));
    }

    void trySetFocusRefusesWhatCannotTakeIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("hidden") << "hidden" << false;
        QTest::newRow("disabled") << "disabled" << false;
        // "clickOnly" has Qt::ClickFocus, which accepts focus, so the missing tab stop does not
        // stop trySetFocus.
        QTest::newRow("no tab stop, still focusable") << "clickOnly" << true;
    }
    void trySetFocusRefusesWhatCannotTakeIt() {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        Fields fields;
        QVERIFY(Keyboard::showActive(fields.window));
        fields.field("first")->setFocus();
        QCOMPARE(FocusMoves::trySetFocus(fields.field(qPrintable(name))), taken);
        // On a refusal the focus must stay where it was, on "first", not be lost.
        QCOMPARE(QApplication::focusWidget(), taken ? fields.field(qPrintable(name)) : fields.field("first"));
    }
};

CONTROLS_TEST_MAIN(FocusMovesTest)

#include "FocusMovesTest.moc"
