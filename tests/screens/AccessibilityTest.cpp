// Screen readers and outside test tools find the controls of both windows by their names and labels.
#include "ControlsTestMain.h"
#include "ScreenFixture.h"

#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "screens/tutorial/UnitDOC.h"

#include <QLabel>
#include <QtTest>

namespace {
// Controls whose accessible description is not their name, as "name: description".
QStringList misnamed(const QWidget& window) {
    QStringList wrong;
    // findChildren searches recursively, so controls nested in frames and panels are checked as
    // well.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Controls with no object name and Qt's own internal children, named with "qt_", are
        // skipped, so only controls the screens name themselves must match.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && control->accessibleDescription() != name)
            wrong << name + QStringLiteral(": ") + control->accessibleDescription();
    }
    return wrong;
}

// Data fields that no label names as its buddy.
QStringList unlabelled(const QWidget& window) {
    // A field counts as labelled only when some label with non-empty text names it as its buddy;
    // an empty label does not count.
    QList<const QWidget*> labelled;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && !label->text().isEmpty())
            labelled << label->buddy();
    QStringList without;
    for (const QWidget* field : window.findChildren<QWidget*>())
        if ((qobject_cast<const DBEdit*>(field) || qobject_cast<const DBComboBox*>(field)) && !labelled.contains(field))
            without << field->objectName();
    return without;
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAreNamedAndFieldsLabelled_data() {
        QTest::addColumn<bool>("tutorial");
        QTest::newRow("registration screen") << false;
        QTest::newRow("tutorial window") << true;
    }
    void controlsAreNamedAndFieldsLabelled() {
        QFETCH(bool, tutorial);
        ScreenFixture screen;
        screen.createObjects();
        TForm2 help;
        // Both windows are built in every row; the data column only picks which one is inspected.
        const QWidget& window = tutorial ? static_cast<const QWidget&>(help) : screen.form();
        // Requiring more than five children stops both lists from passing on a window that built
        // no controls at all.
        QVERIFY(window.findChildren<QWidget*>().size() > 5);
        // Comparing against an empty list makes a failure print the offending entries.
        QCOMPARE(misnamed(window), QStringList());
        QCOMPARE(unlabelled(window), QStringList());
    }
};

CONTROLS_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
