// The record navigator: which buttons act in which state, and what they do.
#include "ComponentTableCase.h"
#include "ControlsTestMain.h"

#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBNavigator.h"

#include <QToolButton>
#include <QtTest>

namespace {
// Collects the object names of enabled tool buttons in findChildren order, which is the order they
// were created. The lists compared against it must therefore follow that order too.
QStringList enabledButtons(const DBNavigator& navigator) {
    QStringList names;
    for (const QToolButton* button : navigator.findChildren<QToolButton*>())
        if (button->isEnabled())
            names << button->objectName();
    return names;
}
} // namespace

class DBNavigatorTest : public ComponentTableCase {
    Q_OBJECT

private slots:
    void buttonsInTheClassicOrder() {
        // A navigator with no data source still has all ten buttons, in the order First to
        // Refresh.
        DBNavigator navigator;
        QStringList names;
        for (const QToolButton* button : navigator.findChildren<QToolButton*>())
            names << button->objectName();
        QCOMPARE(names, (QStringList{"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel",
                                     "Refresh"}));
        // each tooltip names the button's key
        QStringList tips;
        for (const QToolButton* button : navigator.findChildren<QToolButton*>())
            tips << button->toolTip();
        QCOMPARE(tips, (QStringList{"Primeiro registro (Ctrl+Home)", "Registro anterior (PgUp)",
                                    "Próximo registro (PgDn)", "Último registro (Ctrl+End)",
                                    "Inserir registro (Insert)", "Excluir registro (Ctrl+Del)", "Editar registro (F2)",
                                    "Gravar alterações (F10)", "Cancelar alterações (F9)", "Atualizar dados (F5)"}));
    }

    // Each row gives the seeded record count, one change to make after opening, and the names of
    // the buttons expected to be enabled in button order.
    void enabledButtonsFollowPositionAndState_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("enabled");
        const QStringList browsing{"Insert", "Delete", "Edit", "Refresh"};
        QTest::newRow("closed") << 2 << "close" << QStringList{};
        // With nothing changed, the dataset stays on its first record.
        QTest::newRow("at the first record") << 2 << "" << QStringList{"Next", "Last"} + browsing;
        QTest::newRow("at the last record") << 2 << "last" << QStringList{"First", "Prior"} + browsing;
        // While editing the first record, Next and Last stay usable alongside Post and Cancel,
        // while Insert, Delete, Edit and Refresh are disabled.
        QTest::newRow("editing") << 2 << "edit" << QStringList{"Next", "Last", "Post", "Cancel"};
        // With no records, no movement button and no Delete is enabled, but Insert, Edit and
        // Refresh are.
        QTest::newRow("empty") << 0 << "" << QStringList{"Insert", "Edit", "Refresh"};
    }
    void enabledButtonsFollowPositionAndState() {
        QFETCH(int, records);
        QFETCH(QString, step);
        QFETCH(QStringList, enabled);
        table->seed(records);
        DBNavigator navigator;
        navigator.setDataSource(&table->source);
        // Once the data source is bound but the dataset is still closed, every button is disabled.
        QCOMPARE(enabledButtons(navigator), QStringList{});
        table->open();
        // The "close" row opens and then closes again, to check the state after a close rather
        // than before the first open.
        if (step == QLatin1String("close"))
            table->rows.close();
        if (step == QLatin1String("last"))
            table->rows.last();
        if (step == QLatin1String("edit"))
            table->rows.edit();
        QCOMPARE(enabledButtons(navigator), enabled);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("yes deletes") << true << 1;
        QTest::newRow("no keeps the record") << false << 2;
    }
    void deleteAsksFirst() {
        QFETCH(bool, answer);
        QFETCH(int, left);
        table->seed(2);
        table->open();
        DBNavigator navigator;
        navigator.setDataSource(&table->source);
        recorder->answer = answer;
        // Clicking Delete directly asks the same confirmation question as the grid's Ctrl+Delete.
        // The recorder's answer decides whether one record or both remain.
        navigator.button(DBNavigator::Button::Delete)->click();
        QCOMPARE(recorder->questions, QStringList{QStringLiteral("Excluir registro?")});
        QCOMPARE(recorder->questionsDefaultNo, recorder->questions); // one Enter deletes nothing
        QCOMPARE(table->rows.recordCount(), left);
    }

    void actionsGoThroughTheDataSetAndErrorsAreShown() {
        table->seed(1);
        table->open();
        DBNavigator navigator;
        navigator.setDataSource(&table->source);
        navigator.button(DBNavigator::Button::Insert)->click();
        QCOMPARE(table->rows.state(), DataSetState::Insert);
        // Posting an insert with an empty CODIGO fails. The error reaches the recorder instead of
        // leaving the click, and the insert stays open.
        navigator.button(DBNavigator::Button::Post)->click();
        QCOMPARE(recorder->exceptions, QStringList{QStringLiteral("O campo 'CODIGO' precisa ter um valor.")});
        QCOMPARE(table->rows.state(), DataSetState::Insert);
        navigator.button(DBNavigator::Button::Cancel)->click();
        QCOMPARE(table->rows.state(), DataSetState::Browse);
        // After the cancel, the single record is current again, and Next and Last are expected
        // enabled even though there is only one record.
        QCOMPARE(enabledButtons(navigator), (QStringList{"Next", "Last", "Insert", "Delete", "Edit", "Refresh"}));
    }
};

CONTROLS_TEST_MAIN(DBNavigatorTest)

#include "DBNavigatorTest.moc"
