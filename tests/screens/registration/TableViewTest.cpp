// The table view on a real database: striped even records, the navigator out of use while it shows, the
// record chosen in the grid current after closing.
#include "ControlsTestMain.h"
#include "Keyboard.h"
#include "ScreenFixture.h"
#include "ScreenState.h"

#include "data/udm.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "screens/registration/ScreenColours.h"

#include <QFrame>
#include <QHeaderView>
#include <QToolButton>
#include <QtTest>

// Each test starts logged in, with seven components seeded in code order.
class TableViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    DBGrid* grid() { return form().GradeComponentes; }
    // The background of a row, away from the text of its first column.
    QColor backgroundOf(int row) {
        const QImage image = grid()->viewport()->grab().toImage();
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 0));
        // Samples a pixel 10 pixels left of the cell's right edge, at its vertical centre, so the
        // text of the first column does not colour the sample.
        return QColor(image.pixel(cell.right() - 10, cell.center().y()));
    }
    // The final check fails the test here if the keyboard did not reach the wanted record, before
    // any later check relies on it.
    void openTableOnRecord(int recordNumber) {
        form().botgradecomp->click();
        QTRY_COMPARE(QApplication::focusWidget(), grid());
        for (int record = 1; record < recordNumber; ++record)
            Keyboard::press(Qt::Key_Down);
        QCOMPARE(DM->Componentes.recNo(), recordNumber);
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        const QByteArray names[] = {"Alecrim", "Boldo", "Camomila", "Erva-doce", "Funcho", "Guaco", "Hortela"};
        // Codes are padded to six digits: i = 0 gives "1", which becomes "000001"; i = 6 gives
        // "000007".
        for (int i = 0; i < 7; ++i)
            screen->seedComponent(QByteArray::number(i + 1).rightJustified(6, '0'), names[i]);
        screen->startLoggedIn();
    }
    void cleanup() { screen.reset(); }

    void theTableShowsEveryComponentWithEvenRecordsStriped() {
        openTableOnRecord(4);
        QVERIFY(form().pnlTabelaComp->isVisible());
        // The panel must sit at this exact place and size on the form.
        QCOMPARE(form().pnlTabelaComp->geometry(), QRect(5, 69, 769, 493));
        // While the table shows, the command buttons are all disabled, and so is DBEdit2.
        QVERIFY(ScreenState::commandButtonsAre(form(), false));
        QVERIFY(!form().DBEdit2->isEnabled());
        QCOMPARE(grid()->model()->rowCount(), 7);
        QStringList titles;
        for (int column = 0; column < grid()->model()->columnCount(); ++column)
            titles << grid()->model()->headerData(column, Qt::Horizontal).toString();
        // The first title keeps its leading blank; the widths of the description and supplier
        // columns are checked too.
        QCOMPARE(titles,
                 (QStringList{QStringLiteral(" Descrição"), QStringLiteral("Código"), QStringLiteral("Custo Unit R$"),
                              QStringLiteral("Unidade"), QStringLiteral("Fornecedor"), QStringLiteral("Validade")}));
        QCOMPARE(grid()->horizontalHeader()->sectionSize(0), 280);
        QCOMPARE(grid()->horizontalHeader()->sectionSize(4), 180);

        const QColor standard = grid()->palette().color(QPalette::Base);
        // Rows are zero-based, so row 3 is record 4, which holds the selection colour. Rows 1 and
        // 5 are records 2 and 6, the even records, striped with the tooltip background. Rows 0, 2
        // and 6 keep the palette's Base colour.
        QTRY_COMPARE(backgroundOf(3), QColor(255, 255, 151)); // record 4, selected
        QCOMPARE(backgroundOf(1), ScreenColours::tooltipBackground());
        QCOMPARE(backgroundOf(5), ScreenColours::tooltipBackground());
        QCOMPARE(backgroundOf(0), standard);
        QCOMPARE(backgroundOf(2), standard);
        QCOMPARE(backgroundOf(6), standard);
        // The drawing handler is called directly, with the text colour preset to darkGreen to see
        // whether it is changed. With the flag true it becomes the tooltip text colour; with false
        // the preset stays.
        QColor background, text = Qt::darkGreen;
        grid()->OnDrawColumnCell(3, true, background, text);
        QCOMPARE(text, ScreenColours::tooltipText());
        text = Qt::darkGreen;
        grid()->OnDrawColumnCell(1, false, background, text);
        QCOMPARE(text, QColor(Qt::darkGreen)); // the grid's own text colour

        // the navigator cannot be used meanwhile
        QVERIFY(!form().DBNavigator1->isEnabled());
        // A click on the disabled navigator's Next button does nothing: the record stays 4.
        QTest::mouseClick(form().DBNavigator1->button(DBNavigator::Button::Next), Qt::LeftButton);
        QCOMPARE(DM->Componentes.recNo(), 4);
    }

    // BitBtn13 closes the table. Record 3 stays current, so DBEdit1 shows the third name. Focus,
    // the navigator and the command buttons return, and DBEdit2 stays disabled because the dataset
    // is browsing.
    void closingKeepsTheRecordChosenInTheGrid() {
        openTableOnRecord(3);
        form().BitBtn13->click();
        QVERIFY(form().pnlTabelaComp->isHidden());
        QCOMPARE(DM->Componentes.recNo(), 3);
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        QCOMPARE(form().DBEdit1->text(), QStringLiteral("Camomila"));
        QVERIFY(form().DBNavigator1->isEnabled());
        QVERIFY(ScreenState::commandButtonsAre(form(), true));
        QVERIFY(!form().DBEdit2->isEnabled());
    }
};

CONTROLS_TEST_MAIN(TableViewTest)

#include "TableViewTest.moc"
