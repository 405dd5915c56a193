// The data-aware grid: the dataset's current record both ways, cell colours, in-place editing, large lists.
#include "ComponentTableCase.h"
#include "ControlsTestMain.h"
#include "Keyboard.h"

#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSetTableModel.h"
#include "platform/ui/EventHooks.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
struct GridWindow {
    // The model is checked against the item-model rules through every change, unless it is too large for them.
    explicit GridWindow(ComponentTable& table, bool checkModel = true) {
        auto* layout = new QVBoxLayout(&window);
        grid = new DBGrid(&window);
        layout->addWidget(grid);
        // The second caption keeps its leading space, and gridAndDataSetMoveTogether compares it
        // unchanged. That test also expects 280 as the pixel width of the second column's header
        // section.
        grid->setColumns({{"CODIGO", QStringLiteral("Código"), 0}, {"COMPONENTE", QStringLiteral(" Descrição"), 280}});
        grid->setDataSource(&table.source);
        if (checkModel)
            modelChecks = std::make_unique<QAbstractItemModelTester>(
                grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The window is sized to show the few seeded rows that the tests click and grab pixels
        // from, since cellCentre is only useful for a visible cell.
        window.resize(500, 300);
    }
    // Focus is requested before the window is shown so the grid receives it on activation. The
    // result is true only if Keyboard::showActive succeeds and the grid then holds focus within
    // qWaitFor's default wait; a failed show skips the wait.
    bool showFocused() {
        grid->setFocus();
        return Keyboard::showActive(window) && QTest::qWaitFor([this] { return grid->hasFocus(); });
    }
    // Gives a zero-based model row, or -1 when the grid has no current index.
    int currentRow() const { return grid->currentIndex().row(); }
    // The point is in viewport coordinates, which is what mouse events sent to grid->viewport()
    // expect. Column 1 is the COMPONENTE column.
    QPoint cellCentre(int row, int column = 1) const {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
    QWidget window;
    // Owned by window through Qt parenting and deleted along with it, never through this pointer.
    DBGrid* grid = nullptr;
    // Declared last so it is destroyed first, before window and the grid inside it go away.
    std::unique_ptr<QAbstractItemModelTester> modelChecks;
};
} // namespace

// Each slot seeds table with a number of records, opens it and binds a fresh GridWindow. It then
// checks the dataset through table->rows and the grid through its model, and reads reported errors
// and questions from recorder.
class DBGridTest : public ComponentTableCase {
    Q_OBJECT

private slots:
    void gridAndDataSetMoveTogether() {
        table->seed(5);
        table->open();
        GridWindow shown(*table);
        QVERIFY(shown.showFocused());
        QCOMPARE(shown.grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Descrição"));
        QCOMPARE(shown.grid->horizontalHeader()->sectionSize(1), 280);
        // Right after opening, the grid's current row is the dataset's first record.
        QCOMPARE(shown.currentRow(), 0);

        // Moving the dataset moves the grid: the fifth of five records is model row 4, because
        // model rows count from 0.
        table->rows.last();
        QCOMPARE(shown.currentRow(), 4);
        // Moving the grid moves the dataset: clicking model row 1 gives recNo 2, because recNo
        // counts from 1.
        QTest::mouseClick(shown.grid->viewport(), Qt::LeftButton, {}, shown.cellCentre(1));
        QCOMPARE(table->rows.recNo(), 2);
        Keyboard::press(Qt::Key_Up);
        QCOMPARE(table->rows.recNo(), 1);
        // Moving between records, whether by mouse or keyboard, never leaves Browse.
        QCOMPARE(table->rows.state(), DataSetState::Browse);
    }

    void colourHookPaintsEveryCell() {
        table->seed(4);
        table->open();
        GridWindow shown(*table);
        // Records every (row, selected) pair the hook was called with, so the test can prove it
        // also ran for rows it left uncoloured.
        QSet<std::pair<int, bool>> seen;
        shown.grid->OnDrawColumnCell = [&](int row, bool selected, QColor& background, QColor&) {
            seen.insert({row, selected});
            if (row % 2 == 1) // even record numbers
                background = selected ? QColor(255, 255, 151) : QColor(Qt::yellow);
        };
        // Record 2, which is model row 1, is made current before the first paint, so that row is
        // drawn selected from the start.
        table->rows.setRecNo(2);
        QVERIFY(shown.showFocused());
        // Grabs the viewport as it is rendered at each call and samples 30 pixels right of the
        // centre of the row's first cell.
        const auto colourAt = [&](int row) {
            const QImage image = shown.grid->viewport()->grab().toImage();
            return QColor(image.pixel(shown.cellCentre(row, 0).x() + 30, shown.cellCentre(row, 0).y()));
        };
        // This check retries because painting only happens after the window is shown. Row 1 is odd
        // and selected, so the hook gives it the pale yellow.
        QTRY_COMPARE(colourAt(1), QColor(255, 255, 151));
        QCOMPARE(colourAt(3), QColor(Qt::yellow));
        // Row 2 is even, so the hook leaves its colour alone and the cell keeps the palette's Base
        // colour.
        QCOMPARE(colourAt(2), shown.grid->palette().color(QPalette::Base));
        // Row 0 is even and unselected, and its presence shows that the hook runs for every
        // painted cell, not only for the rows it recolours.
        QVERIFY(seen.contains({1, true}) && seen.contains({3, false}) && seen.contains({0, false}));
    }

    void typingEditsTheCurrentRecordInPlace() {
        table->seed(3);
        table->open();
        GridWindow shown(*table);
        QVERIFY(shown.showFocused());
        // Starts on column 1 of record 1 so that the typed text goes into COMPONENTE.
        shown.grid->setCurrentIndex(shown.grid->model()->index(0, 1));
        Keyboard::type(QStringLiteral("Boldo"));
        // Typing alone, with no explicit edit call, puts the dataset into Edit.
        QCOMPARE(table->rows.state(), DataSetState::Edit);
        Keyboard::press(Qt::Key_Return);
        QCOMPARE(table->rows.fieldByName("COMPONENTE").asString(), QStringLiteral("Boldo"));
        // The Down press ends the edit and moves on. Afterwards the dataset is browsing record 2
        // with exactly one change counted, and the model's row 0 already shows the new text.
        Keyboard::press(Qt::Key_Down);
        QCOMPARE(table->rows.state(), DataSetState::Browse);
        QCOMPARE(table->rows.recNo(), 2);
        QCOMPARE(table->rows.changeCount(), 1);
        QCOMPARE(shown.grid->model()->index(0, 1).data().toString(), QStringLiteral("Boldo"));
    }

    void downOnTheLastRowAppendsAndEscAbandonsIt() {
        table->seed(2);
        table->open();
        GridWindow shown(*table);
        QVERIFY(shown.showFocused());
        // The append only happens from the last record, so the dataset is moved there first.
        table->rows.last();
        Keyboard::press(Qt::Key_Down);
        // Down on the last row starts an insert, which the model shows at once as a third row that
        // becomes current.
        QCOMPARE(table->rows.state(), DataSetState::Insert);
        QCOMPARE(shown.grid->model()->rowCount(), 3);
        QCOMPARE(shown.currentRow(), 2);
        Keyboard::press(Qt::Key_Down); // an untouched new record stays the last
        QCOMPARE(shown.grid->model()->rowCount(), 3);

        Keyboard::type(QStringLiteral("Novo"));
        // Esc cancels the insert even though text was typed. The dataset returns to Browse, both
        // the model and the dataset are back to two records, and nothing is reported as an error.
        Keyboard::press(Qt::Key_Escape);
        QCOMPARE(table->rows.state(), DataSetState::Browse);
        QCOMPARE(shown.grid->model()->rowCount(), 2);
        QCOMPARE(table->rows.recordCount(), 2);
        QCOMPARE(recorder->exceptions, QStringList{});
    }

    // Each row gives the answer to the confirmation question and how many of the two records must
    // remain.
    void ctrlDeleteAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("yes deletes") << true << 1;
        QTest::newRow("no keeps the record") << false << 2;
    }
    void ctrlDeleteAsksFirst() {
        QFETCH(bool, answer);
        QFETCH(int, left);
        table->seed(2);
        table->open();
        GridWindow shown(*table);
        QVERIFY(shown.showFocused());
        // The recorder gives this answer to the next question, so no real dialog waits for input.
        recorder->answer = answer;
        Keyboard::press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(recorder->questions, QStringList{QStringLiteral("Excluir registro?")});
        QCOMPARE(table->rows.recordCount(), left);
        // The model's row count must agree with the dataset's count in both outcomes.
        QCOMPARE(shown.grid->model()->rowCount(), left);
    }

    // Checks that key hooks run before the grid's own handling of the key.
    void keyHooksComeFirstAndEnterSeesTheTypedText() {
        table->seed(1);
        table->open();
        GridWindow shown(*table);
        QStringList seen;
        // Enter arrives at OnKeyPress as a carriage return. By then the typed cell text must
        // already be in the field, and clearing the key consumes it.
        EventHooks::on(shown.grid).OnKeyPress = [&](QChar& key) {
            if (key != QLatin1Char('\r'))
                return;
            seen << table->rows.fieldByName("COMPONENTE").asString();
            key = QChar();
        };
        EventHooks::on(shown.grid).OnKeyDown = [&](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
            // Marking Ctrl+Delete as handled stops the grid's own delete, so no question is asked
            // and the single record stays.
            handled = key == Qt::Key_Delete && modifiers == Qt::ControlModifier;
        };
        QVERIFY(shown.showFocused());
        shown.grid->setCurrentIndex(shown.grid->model()->index(0, 1));
        Keyboard::type(QStringLiteral("Malva"));
        // Keypad Enter reaches the hook as the same carriage return as Return.
        Keyboard::press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(seen, QStringList{QStringLiteral("Malva")});
        Keyboard::press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(recorder->questions, QStringList{});
        QCOMPARE(table->rows.recordCount(), 1);
    }

    void modelFollowsTheDataSetThroughCloseAndReopen() {
        table->seed(3);
        table->open();
        GridWindow shown(*table);
        table->rows.setRecNo(2);
        // An insert at recNo 2 adds a model row at index 1 and makes it current, so the new record
        // sits before the record that was current.
        table->rows.insert();
        QCOMPARE(shown.grid->model()->rowCount(), 4);
        QCOMPARE(shown.currentRow(), 1);
        table->rows.fieldByName("CODIGO").setAsBytes("000009");
        table->rows.fieldByName("COMPONENTE").setAsBytes("Malva");
        table->rows.post();
        table->rows.first();
        table->rows.deleteRecord();
        QCOMPARE(shown.grid->model()->rowCount(), 3);
        // Closing the dataset empties the model, and reopening refills it without the grid being
        // bound again.
        table->rows.close();
        QCOMPARE(shown.grid->model()->rowCount(), 0);
        table->rows.open();
        QCOMPARE(shown.grid->model()->rowCount(), 3);
        QCOMPARE(shown.grid->model()->index(0, 1).data().toString(), QStringLiteral("Componente 1"));
    }

    void largeListIsReadOnDemand() {
        table->seedMany(50000);
        table->open();
        QElapsedTimer timer;
        timer.start();
        GridWindow shown(*table, false); // the checks read every row
        // Counts model resets. Moving to the end of 50000 records and back one must cause none.
        QSignalSpy resets(shown.grid->model(), &QAbstractItemModel::modelReset);
        QVERIFY(shown.showFocused());
        // last then Up leaves the dataset on record 49999.
        table->rows.last();
        Keyboard::press(Qt::Key_Up);
        QCOMPARE(shown.grid->model()->rowCount(), 50000);
        QCOMPARE(table->rows.recNo(), 49999);
        // Model row 49998 is record 49999, whose zero-padded six-digit code is expected as shown.
        QCOMPARE(shown.grid->model()->index(49998, 0).data().toString(), QStringLiteral("049999"));
        QCOMPARE(resets.count(), 0);
        // The time limit covers building the grid, showing it and both moves. On failure the
        // message gives the elapsed milliseconds.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }
};

CONTROLS_TEST_MAIN(DBGridTest)

#include "DBGridTest.moc"
