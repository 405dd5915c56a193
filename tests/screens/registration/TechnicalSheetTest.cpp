// The technical sheet on a real database: "Salvar" posts the record through the record rules, also when the
// user changed nothing; "Imprimir" puts the sheet on a page and stores nothing.
#include "ControlsTestMain.h"
#include "Keyboard.h"
#include "Rows.h"
#include "ScreenFixture.h"
#include "ScreenState.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/DocumentDialogsAnswers.h"

#include <QFrame>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// Each test starts logged in on one component, 000001, stored with the old sheet "Antiga", an
// upper-case description and two synonyms.
class TechnicalSheetTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    // Reads one column of component 000001 straight from the server, not from the dataset. It
    // therefore shows only what was actually posted.
    QByteArray stored(const QByteArray& column) {
        return Rows::single(screen->server(), "select " + column + " from COMPONEN where CODIGO = '000001'");
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        // The row is inserted directly, so the description stays "CAMOMILA" on the server until a
        // post through the screen's rules rewrites it. The sheet is stored as a blob.
        Rows::insert(screen->server(), "COMPONEN",
                     {"CODIGO", "COMPONENTE", "GRUPO", "FICHATECNICA", "GRUPOF", "UNID", "LOTE", "FORNECEDOR",
                      "VALIDADE", "VALIDADEPRODMANIP"},
                     {QByteArray("000001"), QByteArray("CAMOMILA"), QByteArray("FIT"), DbValue::Blob{"Antiga"},
                      QByteArray("C"), QByteArray("g"), QByteArray("L100"), QByteArray("Flora Viva"),
                      QDateTime(QDate(2027, 3, 31), QTime(0, 0)), Decimal{3000000000, 8}});
        // The synonyms are inserted as Matricaria, then Macela. The printed page lists them as
        // "Macela; Matricaria", in alphabetical order.
        Rows::synonym(screen->server(), "Matricaria", "000001");
        Rows::synonym(screen->server(), "Macela", "000001");
        screen->startLoggedIn();
    }
    void cleanup() { screen.reset(); }

    // Three cases: typed text closed with Salvar, typed text closed with Esc, and nothing typed
    // closed with Salvar. The Return typed between the lines is stored as "\r\n".
    void salvarStoresTheSheetOnTheServer_data() {
        QTest::addColumn<bool>("typing");
        QTest::addColumn<bool>("byEsc");
        QTest::addColumn<QByteArray>("sheet");
        QTest::newRow("typed, Salvar") << true << false << QByteArray("Infusao 5%\r\nUso oral");
        QTest::newRow("typed, Esc") << true << true << QByteArray("Infusao 5%\r\nUso oral");
        QTest::newRow("nothing changed, Salvar") << false << false << QByteArray("Antiga");
    }
    void salvarStoresTheSheetOnTheServer() {
        QFETCH(bool, typing);
        QFETCH(bool, byEsc);
        QFETCH(QByteArray, sheet);
        // Opening the sheet puts the dataset into Edit, disables the command buttons and gives the
        // memo focus with the stored text.
        form().BotFichaTec->click();
        QVERIFY(form().PainelFichaTecnica->isVisible());
        QCOMPARE(form().PainelFichaTecnica->geometry(), QRect(89, 117, 685, 418));
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QVERIFY(ScreenState::commandButtonsAre(form(), false));
        QTRY_COMPARE(QApplication::focusWidget(), form().DBFichaTec);
        QCOMPARE(form().DBFichaTec->toPlainText(), QStringLiteral("Antiga"));
        if (typing) {
            // Selecting all first makes the typing replace "Antiga" instead of adding to it.
            form().DBFichaTec->selectAll();
            Keyboard::type(QStringLiteral("Infusao 5%"));
            Keyboard::press(Qt::Key_Return); // a new line, not a button
            Keyboard::type(QStringLiteral("Uso oral"));
        }
        // Esc and the Salvar button end the same way: the panel is hidden, the record posted and
        // the dataset back in Browse.
        if (byEsc)
            Keyboard::press(Qt::Key_Escape);
        else
            QTest::mouseClick(form().BotFecharFT, Qt::LeftButton);
        QVERIFY(form().PainelFichaTecnica->isHidden());
        QCOMPARE(DM->Componentes.state(), DataSetState::Browse);
        QCOMPARE(stored("FICHATECNICA"), sheet);
        QCOMPARE(stored("COMPONENTE"), QByteArray("Camomila")); // the whole record went through the rules
        QVERIFY(ScreenState::commandButtonsAre(form(), true));
        // After closing, the form's cancel role is on BotFecharComp again, and no message was
        // shown.
        QCOMPARE(DialogRoles::of(&form()).cancelButton(), form().BotFecharComp);
        QVERIFY(screen->messages().shown.isEmpty());
    }

    // The page shows the record as the sheet shows it, unsaved text included, in Brazilian form whatever the
    // machine's locale; printing leaves the sheet open for writing and stores nothing.
    void imprimirPutsTheSheetOnAPage() {
        // The test fails with this text, rather than being skipped, when pdftotext cannot be
        // found.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed to read the page");
        form().BotFichaTec->click();
        QTRY_COMPARE(QApplication::focusWidget(), form().DBFichaTec);
        form().DBFichaTec->selectAll();
        Keyboard::type(QStringLiteral("Infusao 5%"));
        Keyboard::press(Qt::Key_Return);
        Keyboard::type(QStringLiteral("Uso oral"));

        QTest::mouseClick(form().BotImprimirFT, Qt::LeftButton); // the print dialog cancelled
        // The cancelled print asked exactly one question and wrote no file.
        QCOMPARE(screen->dialogs().asked, QStringList{QStringLiteral("print")});
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("ficha.pdf"));
        QVERIFY(!QFile::exists(pdf));

        screen->dialogs().pdfPath = pdf;
        Keyboard::press(Qt::Key_I, Qt::AltModifier); // the button's accelerator presses it a moment later
        // The accelerator's press is deferred, so the test waits until a second dialog question is
        // recorded.
        QTRY_COMPARE(screen->dialogs().asked.size(), 2);
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished());
        // Runs of whitespace are collapsed to one blank, so the page's layout does not matter. The
        // typed "Infusao 5%" and "Uso oral" on two lines read as "Infusao 5% Uso oral".
        const QString page = QString::fromUtf8(reader.readAllStandardOutput())
                                 .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        // Only the date of the print line is checked; its time is matched only up to "às".
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        for (const QString& expected :
             {QStringLiteral("Ficha Técnica CAMOMILA"), QStringLiteral("Código: 000001"),
              QStringLiteral("Categoria: C"), QStringLiteral("Unidade: g"), QStringLiteral("Lote: L100"),
              QStringLiteral("Fornecedor: Flora Viva"), QStringLiteral("Validade da matéria prima: 31/03/2027"),
              QStringLiteral("Validade após manipulado: 30 dias"), QStringLiteral("Sinônimos: Macela; Matricaria"),
              QStringLiteral("Infusao 5% Uso oral"), QStringLiteral("Impresso em %1 às").arg(today),
              QStringLiteral("por ANA")})
            QVERIFY2(page.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + page));

        // After printing, the panel is still open in Edit with focus on the memo, and the server
        // still holds "Antiga": the typed text went to the page only.
        QVERIFY(form().PainelFichaTecnica->isVisible());
        QCOMPARE(DM->Componentes.state(), DataSetState::Edit);
        QTRY_COMPARE(QApplication::focusWidget(), form().DBFichaTec);
        QCOMPARE(stored("FICHATECNICA"), QByteArray("Antiga"));
        QVERIFY(screen->messages().shown.isEmpty());
    }

    // A long text is set smaller to fit the page; one that fits in no size, or a file that cannot be written,
    // is told, never printed short in silence.
    void whatDoesNotFitOrCannotBeWrittenIsTold_data() {
        // Sixty lines must fit when set smaller, with no message. Four hundred lines fit in no
        // size and produce the message. An unwritable path gives the file message.
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("told");
        QTest::newRow("long text set smaller") << 60 << true << QString();
        QTest::newRow("too long for one page")
            << 400 << true
            << QStringLiteral(
                   "O texto da ficha técnica não coube em uma página.\rFoi impresso somente até o fim da página.");
        QTest::newRow("file not writable") << 1 << false << QStringLiteral("Não foi possível gravar o arquivo %1.");
    }
    void whatDoesNotFitOrCannotBeWrittenIsTold() {
        QFETCH(int, lines);
        QFETCH(bool, writable);
        QFETCH(QString, told);
        QTemporaryDir folder;
        // "no/ficha.pdf" names a subfolder that does not exist inside the temporary folder, so it
        // cannot be written.
        const QString pdf = folder.filePath(writable ? QStringLiteral("ficha.pdf") : QStringLiteral("no/ficha.pdf"));
        form().BotFichaTec->click();
        QStringList text;
        for (int line = 1; line <= lines; ++line)
            text << QStringLiteral("Linha %1 da ficha").arg(line);
        // The lines are set directly, joined with '\n': two lines would give "Linha 1 da
        // ficha\nLinha 2 da ficha".
        form().DBFichaTec->setPlainText(text.join(QLatin1Char('\n')));
        screen->dialogs().pdfPath = pdf;
        QTest::mouseClick(form().BotImprimirFT, Qt::LeftButton);
        // Only the file message holds %1, which is filled with the PDF path.
        if (told.contains(QLatin1String("%1")))
            told = told.arg(pdf);
        QCOMPARE(screen->messages().shown, told.isEmpty() ? QStringList() : QStringList{told});
        // The too-long case still writes a file: it is printed as far as the page goes and the
        // message is shown.
        QCOMPARE(QFile::exists(pdf), writable);
        if (told.isEmpty()) {
            QProcess reader;
            // Reads the page without -layout and looks for the last line, e.g. "Linha 60 da
            // ficha", which proves the smaller text kept every line.
            reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
            QVERIFY(reader.waitForFinished());
            // searchable as typed: no ligature stands for the "fi" of "ficha"
            QVERIFY(reader.readAllStandardOutput().contains(QStringLiteral("Linha %1 da ficha").arg(lines).toUtf8()));
        }
    }
};

CONTROLS_TEST_MAIN(TechnicalSheetTest)

#include "TechnicalSheetTest.moc"
