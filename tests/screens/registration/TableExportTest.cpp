// The component table exported for a spreadsheet set to Portuguese: the file read back holds every column the
// table shows, in its order, with Brazilian numbers and dates, and texts that survive ';', '"' and line breaks.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "Keyboard.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DocumentDialogsAnswers.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

// Each test gets a new screen fixture and a new temporary folder from init. Cleanup drops only the
// fixture; the folder is replaced at the next init, so every test writes into an empty folder.
class TableExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    // The exports of one test are written here. A new directory is made by each init.
    std::unique_ptr<QTemporaryDir> folder;

    TFormCadCaps& form() { return screen->form(); }
    DBGrid* grid() { return form().GradeComponentes; }
    // Opens the grid with botgradecomp and waits until the grid has focus, because the Down
    // presses go to the focused widget. It then presses Down recordNumber - 1 times: 2 moves one
    // row, and 1 stays on the first record.
    void openTableOnRecord(int recordNumber) {
        form().botgradecomp->click();
        QTRY_COMPARE(QApplication::focusWidget(), grid());
        for (int record = 1; record < recordNumber; ++record)
            EditingSteps::press(Qt::Key_Down);
    }
    // Answers the save dialog with path and clicks BotExportar. It returns the file's bytes, or an
    // empty array if the file cannot be opened, so a file that was never written compares equal to
    // QByteArray().
    QByteArray exported(const QString& path) {
        screen->dialogs().saveAs = path;
        QTest::mouseClick(form().BotExportar, Qt::LeftButton);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        folder = std::make_unique<QTemporaryDir>();
        // Three components. The first two hold the cases the file must carry: a decimal cost
        // (1234.5 is written "1234,5"), a supplier with ';' and quotes, one with a line break, and
        // a date. The third has only code and description, so its row ends in empty fields ";;;;".
        EditingSteps::seedComponent(*screen, "000001", "Alecrim",
                                    {{"CUSTOUNITR", EditingSteps::number("1234.5")},
                                     {"UNID", QByteArray("g")},
                                     {"FORNECEDOR", QByteArray("Ervas; \"Sul\"")},
                                     {"VALIDADE", QDateTime(QDate(2027, 3, 31), QTime(0, 0))}});
        EditingSteps::seedComponent(*screen, "000002", "Camomila",
                                    {{"CUSTOUNITR", EditingSteps::number("0.125")},
                                     {"UNID", QByteArray("ml")},
                                     {"FORNECEDOR", QByteArray("Flora\nViva")},
                                     {"VALIDADE", QDateTime(QDate(2026, 1, 5), QTime(0, 0))}});
        EditingSteps::seedComponent(*screen, "000003", "Funcho");
        screen->startLoggedIn();
    }
    void cleanup() { screen.reset(); }

    // The two rows differ only in the order of the first two fields. Quoting follows the expected
    // bytes: "Ervas; \"Sul\"" becomes "\"Ervas; \"\"Sul\"\"\"" (wrapped in quotes, inner quotes
    // doubled), "Flora\nViva" keeps its raw line break inside quotes, and each row ends in "\r\n".
    void theFileHoldsTheColumnsTheTableShows_data() {
        QTest::addColumn<bool>("codeMovedFirst");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("as the table opens")
            << false
            << QByteArray("\xEF\xBB\xBF"
                          "Descrição;Código;Custo Unit R$;Unidade;Fornecedor;Validade\r\n"
                          "Alecrim;000001;1234,5;g;\"Ervas; \"\"Sul\"\"\";31/03/2027\r\n"
                          "Camomila;000002;0,125;ml;\"Flora\nViva\";05/01/2026\r\n"
                          "Funcho;000003;;;;\r\n");
        QTest::newRow("the code column dragged first")
            << true
            << QByteArray("\xEF\xBB\xBF"
                          "Código;Descrição;Custo Unit R$;Unidade;Fornecedor;Validade\r\n"
                          "000001;Alecrim;1234,5;g;\"Ervas; \"\"Sul\"\"\";31/03/2027\r\n"
                          "000002;Camomila;0,125;ml;\"Flora\nViva\";05/01/2026\r\n"
                          "000003;Funcho;;;;\r\n");
    }
    void theFileHoldsTheColumnsTheTableShows() {
        QFETCH(bool, codeMovedFirst);
        QFETCH(QByteArray, expected);
        openTableOnRecord(2);
        // moveSection changes only the visual order of the header, from index 1 to 0. The expected
        // file follows that visual order, not the model's column order.
        if (codeMovedFirst)
            grid()->horizontalHeader()->moveSection(1, 0);
        const QString path = folder->filePath(QStringLiteral("fitoterapicos.csv"));
        screen->dialogs().saveAs = path;
        Keyboard::press(Qt::Key_E, Qt::AltModifier); // the button's accelerator presses it a moment later
        // The file is waited for, since the accelerator's press arrives only after events are
        // processed.
        QTRY_VERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        // The save dialog was offered exactly one suggested name, and the export showed no
        // message.
        QCOMPARE(screen->dialogs().suggested, QStringList{QStringLiteral("fitoterapicos.csv")});
        QVERIFY(screen->messages().shown.isEmpty());
        // reading the list moved nothing: the table stays open on its record, ready for the keyboard
        QCOMPARE(DM->Componentes.recNo(), 2);
        QVERIFY(form().pnlTabelaComp->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), grid());
    }

    void aCancelledOrUnwritableFileIsNoExport() {
        openTableOnRecord(1);
        const QString path = folder->filePath(QStringLiteral("cancelled.csv"));
        // An empty saveAs stands for a cancelled dialog: one question is asked, no file appears
        // and nothing is shown.
        screen->dialogs().saveAs.clear();
        QTest::mouseClick(form().BotExportar, Qt::LeftButton);
        QCOMPARE(screen->dialogs().asked.size(), 1);
        QVERIFY(!QFile::exists(path));
        QVERIFY(screen->messages().shown.isEmpty());
        // A path inside a folder that does not exist cannot be written. Nothing is read back, and
        // exactly one message naming that path is shown.
        const QString unwritable = folder->filePath(QStringLiteral("no-such-folder/fitoterapicos.csv"));
        QCOMPARE(exported(unwritable), QByteArray());
        QCOMPARE(screen->messages().shown,
                 QStringList{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(unwritable)});
    }
};

CONTROLS_TEST_MAIN(TableExportTest)

#include "TableExportTest.moc"
