// The everyday paths at the desk, each once by mouse and once by keyboard, on a real desktop with the real
// message boxes: what the screen shows and what the server holds at the end, and that the next step works.
#include "Desktop.h"
#include "Flow.h"
#include "Rows.h"

#include "data/udm.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "screens/tutorial/HelpSubject.h"
#include "screens/tutorial/UnitDOC.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
using Button = DBNavigator::Button;
using Way = Flow::Way;

// Query template for the record with code 000001, the Camomila record the flows start on; %1 takes
// the columns.
const QByteArray Camomila = "select %1 from COMPONEN where CODIGO = '000001'";

// Fills the template's %1 with the columns and turns the result back into Latin-1 bytes;
// ofCamomila("COMPONENTE") gives "select COMPONENTE from COMPONEN where CODIGO = '000001'".
QByteArray ofCamomila(const char* columns) {
    return QString::fromLatin1(Camomila).arg(QLatin1String(columns)).toLatin1();
}

// Joins lot, supplier and expiry date with slashes, so one comparison checks that the three belong
// together, as in "L100/Flora Viva/2027-03-31".
const QByteArray LotOfCamomila = ofCamomila("LOTE || '/' || FORNECEDOR || '/' || cast(VALIDADE as date)");

// Two data rows, so a flow runs once by mouse and once by keyboard.
void addWays() {
    QTest::addColumn<Way>("way");
    QTest::newRow("mouse") << Way::Mouse;
    QTest::newRow("keyboard") << Way::Keyboard;
}
} // namespace

class EverydayFlowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Flow> flow;

    TFormCadCaps& form() { return flow->form(); }

    // Builds a new Flow for the way and starts it; every test calls this first, since form() and
    // the helpers go through flow.
    void startAs(Way way) {
        flow = std::make_unique<Flow>(way);
        flow->start();
    }
    // Enters editing through the navigator's Edit button and waits until the state is Edit and the
    // first field is focused and writable. Tests call it again at their end to show that the
    // screen still takes a new edit.
    void startEditing() {
        flow->press(Button::Edit);
        QTRY_COMPARE(DM->Componentes.state(), DataSetState::Edit);
        QTRY_COMPARE(flow->focusName(), QStringLiteral("DBEdit1"));
        QVERIFY(!form().DBEdit1->isReadOnly());
    }
    // A post or cancel counts as finished once the dataset is back in Browse.
    void waitBrowsing() { QTRY_COMPARE(DM->Componentes.state(), DataSetState::Browse); }

private slots:
    void cleanup() { flow.reset(); }

    void renameAndFindByTheNewName_data() { addWays(); }
    void renameAndFindByTheNewName() {
        QFETCH(Way, way);
        startAs(way);
        startEditing();
        // Selects the whole name so the typed one replaces it; it is typed in lower case and comes
        // back, stored and shown, with a capital.
        flow->key(QStringLiteral("ctrl+a"));
        flow->type(QStringLiteral("camomila romana"));
        QTRY_COMPARE(form().DBEdit1->text(), QStringLiteral("camomila romana"));
        flow->press(Button::Post);
        waitBrowsing();
        QCOMPARE(flow->stored(ofCamomila("COMPONENTE")), QByteArray("Camomila romana"));

        flow->press(Button::Next); // away from it, then found again by its new name
        QTRY_COMPARE(form().DBEdit50->text(), QStringLiteral("000002"));
        // Next has landed on 000002; the search by the prefix "camomila r" must bring back 000001
        // under its new name.
        flow->search(QStringLiteral("camomila r"));
        QTRY_COMPARE(form().DBEdit50->text(), QStringLiteral("000001"));
        QCOMPARE(form().DBEdit1->text(), QStringLiteral("Camomila romana"));
        // No message box may have appeared along the way.
        QCOMPARE(flow->boxTexts, QStringList());
    }

    void registerWithALotFromTheListAndSynonyms_data() { addWays(); }
    void registerWithALotFromTheListAndSynonyms() {
        QFETCH(Way, way);
        startAs(way);
        flow->press(Button::Insert);
        QTRY_COMPARE(DM->Componentes.state(), DataSetState::Insert);
        QTRY_COMPARE(flow->focusName(), QStringLiteral("DBEdit1"));
        // The new record's code, read once Insert has filled it, keys the lots inserted next and
        // every query below.
        const QByteArray code = form().DBEdit50->text().toLatin1();
        // the stock module registers the new herb's lots while it is being typed
        for (const auto& [lot, supplier] : {std::pair{"M10", "Horto Sul"}, std::pair{"M20", "Flora Viva"}})
            flow->screen().server().execute(
                "insert into ESTLOTE (CODIGO, LOTE, FORNECEDOR, VALIDADE, LABORATORIO) values (?, ?, ?, ?, 'Lab')",
                {code, QByteArray(lot), QByteArray(supplier), QDate(2028, 6, 30)});

        // After Insert the focus is on the name field, so plain typing goes there.
        flow->type(QStringLiteral("melissa"));
        flow->typeInto(form().DBCBGrupo, QStringLiteral("B"));
        if (way == Way::Mouse)
            flow->typeInto(form().DBEditUnid, QStringLiteral("G")); // no tab stop: reached by mouse only
        flow->typeInto(form().DBEdit2, QStringLiteral("0,5"));
        flow->typeInto(form().DBEdit5, QStringLiteral("M2")); // not the first lot: the list opens on M20
        // Leaving the lot field opens the purchase list with the focus on its grid; confirming
        // then takes the highlighted lot, M20.
        flow->leaveTo(form().DBEditValidadeProdManip);
        QTRY_VERIFY(form().PainelCompras->isVisible());
        QTRY_COMPARE(flow->focusName(), QStringLiteral("GradeCompra"));
        flow->choose(form().BitBtn1, QStringLiteral("Return"));
        QTRY_VERIFY(!form().PainelCompras->isVisible());
        // The focus ends on the field the lot was left for.
        QTRY_COMPARE(flow->focusName(), QStringLiteral("DBEditValidadeProdManip"));
        flow->typeInto(form().DBEditValidadeProdManip, QStringLiteral("30"));
        flow->typeInto(form().DBEdit3, QStringLiteral("5"));
        flow->typeInto(form().DBEdit4, QStringLiteral("50"));
        flow->press(Button::Post);
        waitBrowsing();
        const QByteArray row = "select COMPONENTE || '/' || GRUPOF || '/' || UNID || '/' || CUSTOUNITR || '/' || LOTE "
                               "|| '/' || FORNECEDOR || '/' || cast(VALIDADE as date) || '/' || VALIDADEPRODMANIP || "
                               "'/' || ESTOQUECRITICO || '/' || ESTOQUEMAXIMO from COMPONEN where CODIGO = ?";
        // Only the mouse way reaches the unit field, so the keyboard way leaves the unit at "ml".
        const QByteArray unit = way == Way::Mouse ? "g" : "ml";
        // The typed "0,5" comes back as 0.50000000, and M20 is stored with its own supplier and
        // the expiry inserted for it.
        QCOMPARE(Rows::single(flow->screen().server(), row, {code}),
                 "Melissa/B/" + unit +
                     "/0.50000000/M20/Flora Viva/2028-06-30/30.00000000/5.000000000000000/50.00000000000000");

        // In the synonyms grid each Return stores the typed synonym with a capital, so the server
        // is checked after each one.
        flow->choose(form().botsinonimos, QStringLiteral("alt+n"));
        QTRY_COMPARE(flow->focusName(), QStringLiteral("GradeSinonimos"));
        flow->type(QStringLiteral("erva cidreira"));
        flow->key(QStringLiteral("Return"));
        QTRY_COMPARE(Rows::column(flow->screen().server(), "select APELIDO from SINONIMO where CODIGO = ?", {code}),
                     QList<QByteArray>{"Erva cidreira"});
        flow->key(QStringLiteral("Down")); // a new row for the next one
        flow->type(QStringLiteral("melissa officinalis"));
        flow->key(QStringLiteral("Return"));
        QTRY_COMPARE(Rows::column(flow->screen().server(),
                                  "select APELIDO from SINONIMO where CODIGO = ? order by APELIDO", {code}),
                     (QList<QByteArray>{"Erva cidreira", "Melissa officinalis"}));
        flow->choose(form().BotFechSinon, QStringLiteral("Escape"));
        QTRY_VERIFY(!form().PainelSinonimos->isVisible());

        flow->press(Button::First);
        QTRY_COMPARE(form().DBEdit50->text(), QStringLiteral("000001"));
        // Starting from the first record, a search by "erva c" must find the new herb through its
        // synonym alone.
        flow->search(QStringLiteral("erva c"));
        QTRY_COMPARE(form().DBEdit50->text().toLatin1(), code);
        QCOMPARE(flow->unexpectedBoxes, QStringList());
    }

    // Cancel throws the edit away from wherever it stands, a refused value or a lot about to open its list
    // included: no rule of the field runs, nothing is asked, nothing is stored, and the next edit works.
    void cancelFromEveryField_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // Seven fields, among them -1000 for the cost and CAM-24 for the lot, a value that opens
        // the lot list. Crossed with both ways, this gives fourteen rows named like "mouse,
        // DBEdit2".
        const std::pair<const char*, const char*> fields[] = {
            {"DBEdit1", "Outra coisa"},        {"DBCBGrupo", "A"}, {"DBEdit2", "-1000"}, {"DBEdit5", "CAM-24"},
            {"DBEditValidadeProdManip", "45"}, {"DBEdit3", "7"},   {"DBEdit4", "70"},
        };
        for (const auto way : {Way::Mouse, Way::Keyboard})
            for (const auto& [field, typed] : fields)
                QTest::addRow("%s, %s", way == Way::Mouse ? "mouse" : "keyboard", field)
                    << way << QString::fromLatin1(field) << QString::fromLatin1(typed);
    }
    void cancelFromEveryField() {
        QFETCH(Way, way);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        startAs(way);
        // The stored name, cost and lot are read before editing starts, to show afterwards that
        // Cancel stored nothing.
        const QByteArray before = flow->stored(ofCamomila("COMPONENTE || '/' || CUSTOUNITR || '/' || LOTE"));
        startEditing();
        QWidget* control = form().findChild<QWidget*>(field);
        QVERIFY(control);
        // The name field already has the focus from startEditing, so it is only selected and typed
        // over; every other field is reached through typeInto.
        if (control == form().DBEdit1) {
            flow->key(QStringLiteral("ctrl+a"));
            flow->type(typed);
        } else {
            flow->typeInto(control, typed);
        }
        // Cancel comes straight after the typing, while the edited field still holds the focus.
        flow->press(Button::Cancel);
        waitBrowsing();
        // No box, no open purchase list, the name back to "Camomila", the server unchanged and the
        // close button enabled.
        QCOMPARE(flow->boxTexts, QStringList());
        QVERIFY(!form().PainelCompras->isVisible());
        QCOMPARE(form().DBEdit1->text(), QStringLiteral("Camomila"));
        QCOMPARE(flow->stored(ofCamomila("COMPONENTE || '/' || CUSTOUNITR || '/' || LOTE")), before);
        QVERIFY(form().BotFecharComp->isEnabled());
        startEditing(); // the next step works
    }

    // The lot changed and the record saved or dropped at once: the list opens and the save waits for it; the
    // lot stored always comes with its own supplier and expiry.
    void changeTheLotAndPostAtOnce_data() { addWays(); }
    void changeTheLotAndPostAtOnce() {
        QFETCH(Way, way);
        startAs(way);
        startEditing();
        flow->typeInto(form().DBEdit5, QStringLiteral("CAM-24"));
        // Post comes straight after typing the lot, without leaving the field; the purchase list
        // opens instead of the record being saved.
        flow->press(Button::Post);
        QTRY_VERIFY(form().PainelCompras->isVisible());
        QTRY_COMPARE(flow->focusName(), QStringLiteral("GradeCompra"));
        // Under the open list the record stays in Edit, and the server still holds the lot it had,
        // L100 with its supplier and expiry.
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QVERIFY(!form().DBNavigator1->isEnabled()); // nothing is saved under the open list
        QCOMPARE(flow->stored(LotOfCamomila), QByteArray("L100/Flora Viva/2027-03-31"));
        flow->key(QStringLiteral("Down")); // L200
        // Return on the second row, L200, closes the list; only the second Post saves.
        flow->key(QStringLiteral("Return"));
        QTRY_VERIFY(!form().PainelCompras->isVisible());
        flow->press(Button::Post);
        waitBrowsing();
        // L200 is stored with its own supplier and expiry, not with L100's.
        QCOMPARE(flow->stored(LotOfCamomila), QByteArray("L200/Verde Campo/2028-01-15"));
        QCOMPARE(flow->boxTexts, QStringList());
    }

    // Giving up in the list puts back the lot the field had: a half-typed lot is never stored beside another
    // lot's supplier and expiry.
    void giveUpInTheLotListKeepsTheLotOnEntry_data() { addWays(); }
    void giveUpInTheLotListKeepsTheLotOnEntry() {
        QFETCH(Way, way);
        startAs(way);
        startEditing();
        // A half-typed "CAM" opens the list on leaving the field; giving up with BitBtn8 or Escape
        // must bring back L100, the lot the field had on entry.
        flow->typeInto(form().DBEdit5, QStringLiteral("CAM"));
        flow->leaveTo(form().DBEditValidadeProdManip);
        QTRY_VERIFY(form().PainelCompras->isVisible());
        flow->choose(form().BitBtn8, QStringLiteral("Escape"));
        QTRY_VERIFY(!form().PainelCompras->isVisible());
        QCOMPARE(form().DBEdit5->text(), QStringLiteral("L100"));
        flow->press(Button::Post);
        waitBrowsing();
        // Posting then stores L100 with its own supplier and expiry.
        QCOMPARE(flow->stored(LotOfCamomila), QByteArray("L100/Flora Viva/2027-03-31"));
    }

    // "Não" leaves the description writable, focused and as typed; the next save stores what is typed then.
    void duplicateDescriptionAnsweredEachWay_data() {
        // Four rows: both ways crossed with answering Sim or Não.
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("yes");
        for (const auto way : {Way::Mouse, Way::Keyboard})
            for (const bool yes : {true, false})
                QTest::addRow("%s, %s", way == Way::Mouse ? "mouse" : "keyboard", yes ? "Sim" : "Não") << way << yes;
    }
    void duplicateDescriptionAnsweredEachWay() {
        QFETCH(Way, way);
        QFETCH(bool, yes);
        startAs(way);
        startEditing();
        flow->key(QStringLiteral("ctrl+a"));
        flow->type(QStringLiteral("malva"));
        // The answer is set up before the Post that raises the duplicate-name box: alt+s for Sim,
        // alt+n for Não.
        flow->answerBoxes({yes ? QStringLiteral("alt+s") : QStringLiteral("alt+n")});
        flow->press(Button::Post);
        QTRY_COMPARE(flow->boxTexts.size(), 1);
        // One box whose text names 000002, with Não marked by "*" as the default.
        QVERIFY(flow->boxTexts[0].contains(QStringLiteral("000002")));
        QCOMPARE(flow->boxButtons[0], QStringLiteral("&Não*/&Sim"));
        if (yes) {
            // Sim saves the typed name as "Malva".
            waitBrowsing();
            QCOMPARE(flow->stored(ofCamomila("COMPONENTE")), QByteArray("Malva"));
            return;
        }
        QTRY_COMPARE(flow->focusName(), QStringLiteral("DBEdit1"));
        // the window gets its activation back after the box: that must not lock the field
        QTRY_VERIFY(form().isActiveWindow());
        // Events pending from the reactivation run before the focus is checked again, so any focus
        // move or lock they cause would show.
        QCoreApplication::processEvents();
        QCOMPARE(flow->focusName(), QStringLiteral("DBEdit1"));
        QVERIFY(!form().DBEdit1->isReadOnly());
        QCOMPARE(form().DBEdit1->text(), QStringLiteral("Malva"));
        // End puts the cursor after "Malva" so that " rosa" is appended.
        flow->key(QStringLiteral("End"));
        flow->type(QStringLiteral(" rosa"));
        QTRY_COMPARE(form().DBEdit1->text(), QStringLiteral("Malva rosa"));
        flow->press(Button::Post);
        waitBrowsing();
        QCOMPARE(flow->stored(ofCamomila("COMPONENTE")), QByteArray("Malva rosa"));
        // Still one box: the second save asks nothing.
        QCOMPARE(flow->boxTexts.size(), 1);
    }

    // An expired first lot asks, "Não" being the default; declined, the list offers the others.
    void expiredLotAnsweredEachWay_data() { duplicateDescriptionAnsweredEachWay_data(); }
    void expiredLotAnsweredEachWay() {
        QFETCH(Way, way);
        QFETCH(bool, yes);
        startAs(way);
        // An extra lot for 000001, L050, which expired on 2020-01-31; it is the lot typed below.
        flow->screen().server().execute("insert into ESTLOTE (CODIGO, LOTE, FORNECEDOR, VALIDADE, LABORATORIO) values "
                                        "('000001', 'L050', 'Antiga', '2020-01-31', 'Lab')");
        startEditing();
        // Return answers with the default, Não.
        flow->answerBoxes({yes ? QStringLiteral("alt+s") : QStringLiteral("Return")});
        flow->typeInto(form().DBEdit5, QStringLiteral("L050"));
        flow->leaveTo(form().DBEditValidadeProdManip);
        QTRY_COMPARE(flow->boxTexts.size(), 1);
        // The box shows the expiry in day/month/year order, with Não as its default.
        QVERIFY(flow->boxTexts[0].contains(QStringLiteral("31/01/2020")));
        QCOMPARE(flow->boxButtons[0], QStringLiteral("&Não*/&Sim"));
        if (!yes) {
            // When declined, the purchase list opens and is given up, which keeps the lot the
            // field had on entry, L100.
            QTRY_VERIFY(form().PainelCompras->isVisible());
            flow->choose(form().BitBtn8, QStringLiteral("Escape"));
            QTRY_VERIFY(!form().PainelCompras->isVisible());
        }
        // Either way, the focus ends on the field the lot was left for before the Post.
        QTRY_COMPARE(flow->focusName(), QStringLiteral("DBEditValidadeProdManip"));
        flow->press(Button::Post);
        waitBrowsing();
        QCOMPARE(flow->stored(LotOfCamomila),
                 yes ? QByteArray("L050/Antiga/2020-01-31") : QByteArray("L100/Flora Viva/2027-03-31"));
    }

    // "Excluir registro?" in Portuguese with "Não" as its default: one Enter deletes nothing.
    void deleteAnsweredEachWay_data() {
        // Six rows: for each way, Enter and alt+n keep the record and alt+s deletes it.
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        for (const auto way : {Way::Mouse, Way::Keyboard}) {
            const char* name = way == Way::Mouse ? "mouse" : "keyboard";
            QTest::addRow("%s, Enter", name) << way << QStringLiteral("Return") << false;
            QTest::addRow("%s, Sim", name) << way << QStringLiteral("alt+s") << true;
            QTest::addRow("%s, Não", name) << way << QStringLiteral("alt+n") << false;
        }
    }
    void deleteAnsweredEachWay() {
        QFETCH(Way, way);
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        startAs(way);
        flow->answerBoxes({answer});
        flow->press(Button::Delete);
        QTRY_COMPARE(flow->boxTexts, QStringList{QStringLiteral("Excluir registro?")});
        QCOMPARE(flow->boxButtons[0], QStringLiteral("&Não*/&Sim"));
        // Once the box is gone, the count of 000001 rows shows whether the record went, and after
        // a delete the screen moves on to 000002.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(flow->stored("select count(*) from COMPONEN where CODIGO = '000001'"),
                     deleted ? QByteArray("0") : QByteArray("1"));
        QTRY_COMPARE(form().DBEdit50->text(), deleted ? QStringLiteral("000002") : QStringLiteral("000001"));
        startEditing(); // the next step works
    }

    // Closing with an edit open asks; "Cancelar" keeps the window and the edit, which the next save stores.
    void closeWithAnEditOpen_data() {
        // For each way: Sim saves the typed 0,09 as 0.09000000; Não closes and keeps the stored
        // 0.08500000; Escape cancels and keeps the window, whose edit the test then saves.
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("cost");
        QTest::addColumn<bool>("closed");
        for (const auto way : {Way::Mouse, Way::Keyboard}) {
            const char* name = way == Way::Mouse ? "mouse" : "keyboard";
            QTest::addRow("%s, Sim", name) << way << QStringLiteral("alt+s") << QByteArray("0.09000000") << true;
            QTest::addRow("%s, Não", name) << way << QStringLiteral("alt+n") << QByteArray("0.08500000") << true;
            QTest::addRow("%s, Cancelar", name) << way << QStringLiteral("Escape") << QByteArray("0.09000000") << false;
        }
    }
    void closeWithAnEditOpen() {
        QFETCH(Way, way);
        QFETCH(QString, answer);
        QFETCH(QByteArray, cost);
        QFETCH(bool, closed);
        startAs(way);
        startEditing();
        flow->typeInto(form().DBEdit2, QStringLiteral("0,09"));
        flow->answerBoxes({answer});
        // The window is closed with the edit still open: the cost is typed as 0,09 but not saved.
        flow->closeWindow();
        QTRY_COMPARE(flow->boxTexts, QStringList{QStringLiteral("Gravar as alterações de Camomila?")});
        // This box has three buttons, with Sim as the default, unlike the yes-or-no boxes.
        QCOMPARE(flow->boxButtons[0], QStringLiteral("&Não/&Sim*/Cancelar"));
        if (closed) {
            QTRY_VERIFY(!form().isVisible());
        } else {
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QVERIFY(form().isVisible());
            // After Cancelar the window stays in Edit with the typed cost still shown, and posting
            // it stores 0.09000000.
            QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
            QCOMPARE(form().DBEdit2->text(), QStringLiteral("0,09"));
            flow->press(Button::Post);
            waitBrowsing();
        }
        QCOMPARE(flow->stored(ofCamomila("CUSTOUNITR")), cost);
    }

    // F1 opens the help of the field that has the focus, as its right-click "Ajuda" does; Esc closes the help
    // window, and the edit goes on.
    void helpByF1ClosedByEsc() {
        startAs(Way::Keyboard);
        startEditing();
        flow->goTo(form().DBEdit2);
        QString subject;
        // The help window is modal, so a timer polls for it every 30 ms. Once the help is the
        // active modal window, the timer takes its subject once and presses Escape.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* help = qobject_cast<TForm2*>(QApplication::activeModalWidget());
            if (!help || !subject.isEmpty() || !help->isActiveWindow())
                return;
            // HelpSubject holds Windows-1252 bytes and is converted here so the accented subject
            // compares as text.
            subject = Win1252::toUnicode(HelpSubject);
            flow->key(QStringLiteral("Escape"));
        });
        watch.start(30);
        flow->key(QStringLiteral("F1"));
        // F1 on the cost field must open the help under that field's subject.
        QTRY_COMPARE(subject, QStringLiteral("CUSTO UNITÁRIO R$"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // After Escape the registration window is active again and still in Edit, with no box
        // shown.
        QTRY_VERIFY(form().isActiveWindow());
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QCOMPARE(flow->boxTexts, QStringList());
    }

    // Under the machine's locale (C.UTF-8 as much as pt_BR) the lot list shows Brazilian dates and costs.
    void theLotListSpeaksBrazilian() {
        startAs(Way::Keyboard);
        startEditing();
        // A lot beginning with "L2" opens the list when the field is left.
        flow->typeInto(form().DBEdit5, QStringLiteral("L2"));
        flow->leaveTo(form().DBEditValidadeProdManip);
        QTRY_VERIFY(form().PainelCompras->isVisible());
        const QAbstractItemModel* lots = form().GradeCompra->model();
        // Column 2 of the first row shows the expiry as day/month/year, and the cost field shows a
        // decimal comma with four places.
        QCOMPARE(lots->index(0, 2).data().toString(), QStringLiteral("31/03/2027"));
        QCOMPARE(form().DBEdit2->text(), QStringLiteral("0,0850"));
    }
};

// Without a window manager, runTests reports that and returns 77, which CTest counts as skipped.
int main(int argc, char** argv) {
    return Desktop::runTests<EverydayFlowsTest>(argc, argv);
}

#include "EverydayFlowsTest.moc"
