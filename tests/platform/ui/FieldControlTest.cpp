// The single-field controls: what they show, when typing edits, and what reaches the field.
#include "ComponentTableCase.h"
#include "ControlsTestMain.h"
#include "Keyboard.h"
#include "Rows.h"

#include "platform/db/DbError.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/EventHooks.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// One bound control and a plain field to move the focus to.
template <typename Control> struct BoundWindow {
    // Binds any control that has setDataSource and setDataField to one field of table. The plain
    // line edit exists only to take focus away, which is how the tests make the control leave.
    BoundWindow(ComponentTable& table, const QByteArray& field) {
        auto* layout = new QVBoxLayout(&window);
        control = new Control(&window);
        other = new QLineEdit(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        control->setDataSource(&table.source);
        control->setDataField(field);
    }
    // Returns true only when the window became active and the control then got focus within
    // qWaitFor's default wait.
    bool focusControl() {
        control->setFocus();
        return Keyboard::showActive(window) && QTest::qWaitFor([this] { return control->hasFocus(); });
    }
    QWidget window;
    Control* control = nullptr;
    QLineEdit* other = nullptr;
};
} // namespace

// Every test starts from one seeded record whose storage condition holds two lines.
class FieldControlsTest : public ComponentTableCase {
    Q_OBJECT

private slots:
    void init() {
        // The base init runs first, because the lines that follow use table.
        ComponentTableCase::init();
        table->seed(1);
        // The update has no condition, so it changes every row. It runs before open, so the opened
        // dataset reads the CR LF value.
        table->connection->execute("update COMPONEN set CONDARMAZENA = ?", {QByteArray("seco\r\nfresco")});
        table->open();
    }

    // The display text uses a dot for thousands, a comma for decimals and four decimal places. The
    // edit text, without grouping or trailing zeros, appears only while the control is focused and
    // the record is being edited.
    void editShowsEditTextOnlyWhileFocusedAndEditing() {
        BoundWindow<DBEdit> bound(*table, "CUSTOUNITR");
        QCOMPARE(bound.control->text(), QStringLiteral("1.234,5000"));
        QVERIFY(bound.focusControl());
        QCOMPARE(bound.control->text(), QStringLiteral("1.234,5000"));
        // An edit started from code while the control has focus switches it to the edit text.
        table->rows.edit();
        QCOMPARE(bound.control->text(), QStringLiteral("1234,5"));
        bound.other->setFocus();
        QCOMPARE(bound.control->text(), QStringLiteral("1.234,5000"));
    }

    void aControlHiddenBehindAPanelCatchesUpWhenItAppears() {
        table->rows.close();
        // Adds a second record while the dataset is closed, so that the reopened dataset has
        // somewhere to move with next.
        Rows::component(*table->connection, "000002", "Componente 2");
        table->open();
        BoundWindow<DBEdit> bound(*table, "COMPONENTE");
        bound.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bound.window));
        bound.control->hide(); // as the main panel under the table
        int shows = 0;
        // Counts change notifications, to prove that the source did notify while the control was
        // hidden.
        connect(&table->source, &DataSource::dataSetChanged, this, [&] { ++shows; });
        table->rows.next();
        QVERIFY(shows > 0);
        // The hidden control keeps the old text even though it was notified.
        QCOMPARE(bound.control->text(), QStringLiteral("Componente 1")); // nobody sees it: not shown
        bound.control->show();
        // Showing the control brings it up to the current record, and while visible it follows
        // moves immediately.
        QCOMPARE(bound.control->text(), QStringLiteral("Componente 2"));
        table->rows.prior();
        QCOMPARE(bound.control->text(), QStringLiteral("Componente 1"));
    }

    void typedTextReachesTheField_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byPost");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The cost typed in the locale's format is stored as 2500,25 and shown back in the display
        // format with four decimals, whether the edit ends by leaving or by posting.
        QTest::newRow("cost in the locale, on leaving")
            << QByteArray("CUSTOUNITR") << 0 << "2.500,25" << false << "2500,25"
            << "2.500,2500";
        QTest::newRow("cost in the locale, on post") << QByteArray("CUSTOUNITR") << 0 << "2.500,25" << true << "2500,25"
                                                     << "2.500,2500";
        // Backspace over the selected value empties it, which makes the field null and the shown
        // text empty.
        QTest::newRow("emptied cost is null") << QByteArray("CUSTOUNITR") << 0 << "\b" << false << ""
                                              << "";
        // The letter is refused while typing, so only 7 is stored, shown back as 7,0000.
        QTest::newRow("letters never reach a number") << QByteArray("CUSTOUNITR") << 0 << "7x" << false << "7"
                                                      << "7,0000";
        // Six digits through the date mask are stored with a four-digit year and shown with a
        // two-digit year.
        QTest::newRow("date through the mask") << QByteArray("VALIDADE") << 0 << "311227" << false << "31/12/2027"
                                               << "31/12/27";
        // With a limit of 5, the last two typed letters never arrive. Every other row passes 0 and
        // still expects its whole text, so 0 sets no limit here.
        QTest::newRow("typed length limit") << QByteArray("COMPONENTE") << 5 << "abcdefg" << false << "abcde"
                                            << "abcde";
    }
    void typedTextReachesTheField() {
        QFETCH(QByteArray, field);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(bool, byPost);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        BoundWindow<DBEdit> bound(*table, field);
        bound.control->setMaxLength(maxLength);
        QVERIFY(bound.focusControl());
        // Selecting everything makes the first typed character replace the shown value instead of
        // adding to it.
        bound.control->selectAll();

        for (const QChar character : typed)
            character == QLatin1Char('\b') ? Keyboard::press(Qt::Key_Backspace) : Keyboard::type(character);
        QCOMPARE(table->rows.state(), DataSetState::Edit);
        if (byPost)
            table->rows.post();
        else
            bound.other->setFocus();

        QCOMPARE(table->rows.fieldByName(field).asString(), stored);
        // An empty stored value means the field must be null, not an empty string.
        QCOMPARE(table->rows.fieldByName(field).isNull(), stored.isEmpty());
        // Treats an edit that shows only the mask's slashes as empty, so the emptied-cost row
        // compares with no text. The check runs only after leaving, when the control shows its
        // display text.
        if (!byPost)
            QCOMPARE(bound.control->text().remove(QLatin1Char('/')).isEmpty() ? QString() : bound.control->text(),
                     shown);
        QCOMPARE(recorder->exceptions, QStringList{});
    }

    void readOnlyEditTakesNoTyping() {
        BoundWindow<DBEdit> bound(*table, "COMPONENTE");
        // A read-only edit must not start an edit when a key is typed.
        bound.control->setReadOnly(true);
        QVERIFY(bound.focusControl());
        Keyboard::type(QStringLiteral("x"));
        QCOMPARE(table->rows.state(), DataSetState::Browse);
        QCOMPARE(bound.control->text(), QStringLiteral("Componente 1"));
    }

    void refusedTextKeepsTheFocusAndStopsThePost_data() {
        QTest::addColumn<bool>("byPost");
        QTest::newRow("on leaving: reported, the focus stays") << false;
        QTest::newRow("on post: the post fails") << true;
    }
    // A value that is not a number is refused. Leaving reports the error, and the focus comes back
    // without OnExit running. A post throws DbError and leaves the dataset in Edit.
    void refusedTextKeepsTheFocusAndStopsThePost() {
        QFETCH(bool, byPost);
        BoundWindow<DBEdit> bound(*table, "CUSTOUNITR");
        bool exited = false;
        EventHooks::on(bound.control).OnExit = [&] { exited = true; };
        QVERIFY(bound.focusControl());
        bound.control->selectAll();
        Keyboard::type(QStringLiteral("1,2,3"));
        if (byPost) {
            QVERIFY_THROWS_EXCEPTION(DbError, table->rows.post());
            QCOMPARE(table->rows.state(), DataSetState::Edit);
        } else {
            Keyboard::press(Qt::Key_Tab);
            QCOMPARE(recorder->exceptions, QStringList{QStringLiteral("'1,2,3' não é um número válido.")});
        }
        QTRY_VERIFY(bound.control->hasFocus());
        QVERIFY(!exited);
        // In both cases the typed text is kept for correction and the field keeps its earlier
        // value.
        QCOMPARE(bound.control->text(), QStringLiteral("1,2,3"));
        QCOMPARE(table->rows.fieldByName("CUSTOUNITR").asString(), QStringLiteral("1234,5"));
    }

    void textChangedByCodeWhileBrowsingIsDropped() {
        BoundWindow<DBEdit> bound(*table, "COMPONENTE");
        // Text set by code while browsing is shown but starts no edit.
        EventHooks::on(bound.control).OnEnter = [&] { bound.control->setText(QStringLiteral("Outro")); };
        QVERIFY(bound.focusControl());
        QCOMPARE(bound.control->text(), QStringLiteral("Outro"));
        bound.other->setFocus();
        // On leaving, that text is replaced by the field's value. No edit is started and no error
        // is reported.
        QCOMPARE(bound.control->text(), QStringLiteral("Componente 1"));
        QCOMPARE(table->rows.state(), DataSetState::Browse);
        QCOMPARE(recorder->exceptions, QStringList{});
    }

    // Not typed: the context menu's paste and a drop. (The mouse's selection is the desktop tests'.)
    void textPutInOtherwiseThanByKeysStartsTheEditAndIsStored_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("edit, pasted") << "edit"
                                      << "paste" << QByteArray("COMPONENTE") << QByteArray("Componente 1 novo");
        QTest::newRow("edit, dropped") << "edit"
                                       << "drop" << QByteArray("COMPONENTE") << QByteArray("Componente 1 novo");
        QTest::newRow("combo box, pasted") << "combo"
                                           << "paste" << QByteArray("COMPONENTE") << QByteArray("Componente 1 novo");
        QTest::newRow("memo, pasted") << "memo"
                                      << "paste" << QByteArray("CONDARMAZENA") << QByteArray("seco\r\nfresco novo");
        QTest::newRow("memo, dropped") << "memo"
                                       << "drop" << QByteArray("CONDARMAZENA") << QByteArray("seco novo\r\nfresco");
    }
    // The clipboard and the dropped data both carry " novo". Each row expects it to start an edit
    // and be stored after the control's existing text.
    void textPutInOtherwiseThanByKeysStartsTheEditAndIsStored() {
        QFETCH(QString, control);
        QFETCH(QString, how);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, stored);
        QApplication::clipboard()->setText(QStringLiteral(" novo"));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        // For the memo this is its viewport, which takes the focus and the drop. For the edit and
        // the combo box it is the line edit that holds the text.
        QWidget* target = nullptr; // receives the drop
        std::function<void()> paste;
        if (control == QLatin1String("memo")) {
            auto* memo = new DBMemo(&window);
            memo->setDataSource(&table->source);
            memo->setDataField(field);
            // The cursor goes to the end, so a paste appends after the second line.
            memo->moveCursor(QTextCursor::End);
            target = memo->viewport();
            paste = [memo] { memo->paste(); };
            layout->addWidget(memo);
        } else {
            // Exactly one of edit and combo is created, and the conditionals below branch on which
            // one.
            auto* edit = control == QLatin1String("edit") ? new DBEdit(&window) : nullptr;
            auto* combo = edit ? nullptr : new DBComboBox(&window);
            QLineEdit* line = edit ? edit : combo->lineEdit();
            edit ? edit->setDataSource(&table->source) : combo->setDataSource(&table->source);
            edit ? edit->setDataField(field) : combo->setDataField(field);
            // Moves the cursor to the end without selecting, so the paste appends to the current
            // name.
            line->end(false);
            target = line;
            paste = [line] { line->paste(); };
            layout->addWidget(edit ? static_cast<QWidget*>(edit) : combo);
        }
        layout->addWidget(other);
        QVERIFY(Keyboard::showActive(window));
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        if (how == QLatin1String("paste")) {
            paste();
        } else {
            QMimeData dropped;
            dropped.setText(QStringLiteral(" novo"));
            // The drop point is near the right edge of the first text line. In the memo, " novo"
            // therefore lands after the first line, before the CR LF.
            const QPoint end(target->width() - 2, 8);
            // A drag-enter is sent first, as in a real drag, and then the drop.
            QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(end), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        }
        QCOMPARE(table->rows.state(), DataSetState::Edit);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        table->rows.post();
        // Reads the stored bytes after the post. The memo's line break comes back as CR LF.
        QCOMPARE(table->rows.fieldByName(field).asBytes(), stored);
        QCOMPARE(recorder->exceptions, QStringList{});
    }

    void comboItemsLeaveTheValueAndChoosingOneEdits() {
        BoundWindow<DBComboBox> bound(*table, "GRUPO");
        // Clearing the items must leave the shown value alone: FIT stays even though it is not
        // among the new items.
        bound.control->clear();
        bound.control->addItem(QStringLiteral("C"));
        bound.control->addItem(QStringLiteral("S"));
        QCOMPARE(bound.control->currentText(), QStringLiteral("FIT"));
        QVERIFY(bound.focusControl());
        // Down picks the first item, and choosing it starts an edit.
        Keyboard::press(Qt::Key_Down);
        QCOMPARE(table->rows.state(), DataSetState::Edit);
        QCOMPARE(bound.control->currentText(), QStringLiteral("C"));
        bound.other->setFocus();
        // Leaving stores the chosen item in the field.
        QCOMPARE(table->rows.fieldByName("GRUPO").asString(), QStringLiteral("C"));
    }

    void memoShowsLineBreaksAndStoresCrLf() {
        BoundWindow<DBMemo> bound(*table, "CONDARMAZENA");
        // The stored CR LF is shown as a single line break.
        QCOMPARE(bound.control->toPlainText(), QStringLiteral("seco\nfresco"));
        QVERIFY(bound.focusControl());
        bound.control->moveCursor(QTextCursor::End);
        Keyboard::press(Qt::Key_Return);
        Keyboard::type(QStringLiteral("escuro"));
        QCOMPARE(table->rows.state(), DataSetState::Edit);
        bound.other->setFocus();
        // Every line break, old or typed, is stored as CR LF.
        QCOMPARE(table->rows.fieldByName("CONDARMAZENA").asBytes(), QByteArray("seco\r\nfresco\r\nescuro"));
    }

    void suiteMasksBecomeQtMasks_data() {
        QTest::addColumn<QString>("suite");
        QTest::addColumn<QString>("qt");
        // The rows expect 9 to become 0 and 0 to become 9. The leading exclamation mark and the
        // middle section are dropped, and the blank character after the last semicolon is kept.
        QTest::newRow("date") << "!99/99/00;1;_"
                              << "00/00/99;_";
        // L becomes A, the case sign and the escaped literal pass through, and 0 becomes 9.
        QTest::newRow("letters, case and an escaped literal") << ">LL\\A0;0; "
                                                              << ">AA\\A9; ";
        // An empty mask converts to an empty mask.
        QTest::newRow("none") << ""
                              << "";
    }
    void suiteMasksBecomeQtMasks() {
        QFETCH(QString, suite);
        QFETCH(QString, qt);
        QCOMPARE(EditMask::toInputMask(suite), qt);
    }
};

CONTROLS_TEST_MAIN(FieldControlsTest)

#include "FieldControlTest.moc"
