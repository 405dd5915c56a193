// The tutorial window on a real tutorial database: placement, the subject's pages, new and deleted pages,
// page moves, the 1000-character warning and the layout.
#include "ControlsTestMain.h"
#include "TutorialFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBMemo.h"
#include "screens/tutorial/UnitDOC.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {
// The same subject twice: Subject as UTF-8 text, Subject1252 with Á as one byte. The database and
// the window's subject take the one-byte form, and the subject field shows it as the text of
// Subject.
const QByteArray Subject = "CUSTO UNITÁRIO R$";
const QByteArray Subject1252 = "CUSTO UNIT\xc1RIO R$";

// The file as the window writes it, for values of 0 and more.
QByteArray placementLines(int top, int left, int height, int width) {
    // Zero-pads to three digits, so 5 becomes "005"; wider values such as 1024 are kept whole.
    const auto digits = [](int value) { return QByteArray::number(value).rightJustified(3, '0'); };
    return "POSICAO E FORMATO DO TUTORIAL\r\n=============================\r\nMARGEM SUPERIOR.......: " + digits(top) +
           "\r\nMARGEM ESQUERDA.......: " + digits(left) + "\r\nALTURA................: " + digits(height) +
           "\r\nLARGURA...............: " + digits(width) + "\r\n";
}

// Outer size, in the file's order: top, left, height, width.
QList<int> placementOf(const TForm2& window) {
    return {window.y(), window.x(), window.outerHeight(), window.outerWidth()};
}
} // namespace

class TutorialWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TutorialFixture> tutorial;

    TForm2& window() { return tutorial->window(); }
    QString pageText() { return window().DBRichEdit1->toPlainText(); }
    // Both enabled and both disabled are separate checks, so a mixed state fails each of them.
    bool pageButtonsEnabled() { return window().BitBtn1->isEnabled() && window().BitBtn2->isEnabled(); }
    bool pageButtonsDisabled() { return !window().BitBtn1->isEnabled() && !window().BitBtn2->isEnabled(); }
    void seedPages(int count) {
        for (int page = 1; page <= count; ++page)
            tutorial->seedPage(Subject1252, page, "pagina " + QByteArray::number(page));
    }
    // Types at the end of the page text.
    void type(const QString& text) {
        // Ctrl+End puts the cursor at the end of the whole text, not only of the current line.
        QTest::keyClick(window().DBRichEdit1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(window().DBRichEdit1, text);
    }

private slots:
    void init() { tutorial = std::make_unique<TutorialFixture>(); }
    void cleanup() { tutorial.reset(); }

    // Built directly, not through open, so nothing is activated and only the window's built-in
    // properties are checked.
    void windowAsBuilt() {
        TForm2 window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Manual do QUINTARA"));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(window.DBEdit1->isReadOnly());
        QVERIFY(QFontInfo(window.DBEdit1->font()).bold()); // also where another family stands in
        QCOMPARE(window.DBRichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(window.PopupMenu1->actions(),
                 (QList<QAction*>{window.Incluirnovapgina1, window.Excluirpginacorrente1}));
        QCOMPARE(window.Incluirnovapgina1->text(), QStringLiteral("Incluir nova página"));
        QCOMPARE(window.Excluirpginacorrente1->text(), QStringLiteral("Excluir página corrente"));
        QVERIFY(window.Aviso->isHidden());
        // The warning label starts hidden, at a fixed geometry.
        QCOMPARE(window.Aviso->geometry(), QRect(5, 4, 242, 173));
        QCOMPARE(
            window.Aviso->text().split(QLatin1Char('\n')),
            (QStringList{QStringLiteral("PROBLEMA:"), QStringLiteral("Foi ultrapassado o limite de"),
                         QStringLiteral("1000 caracteres por página."), QStringLiteral("O texto excedente não será"),
                         QStringLiteral("gravado no tutorial."), QStringLiteral("SOLUÇAO:"),
                         QStringLiteral("Crie uma nova página e "), QStringLiteral("cole nela o texto excedente.")}));
        // Each control can also be found by its object name.
        for (const char* name : {"DBEdit1", "DBRichEdit1", "BitBtn1", "BitBtn2", "Aviso"})
            QVERIFY2(window.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }

    // With no placement file, open writes the defaults and places the window by them, showing no
    // message.
    void withoutPlacementFileTheDefaultsAreWrittenAndApplied() {
        tutorial->open(Subject1252);
        QCOMPARE(placementOf(window()), (QList<int>{200, 300, 272, 513}));
        QCOMPARE(tutorial->placementFile(), placementLines(200, 300, 272, 513));
        QVERIFY(tutorial->messages().shown.isEmpty());
    }

    // The window is moved to top 5 and widened to 1024 before closing, so the file then holds
    // "005" and 1024, and the tutorial dataset is closed.
    void closingWritesWhereTheWindowIs() {
        tutorial->open(Subject1252);
        window().move(window().x(), 5);
        window().setOuterWidth(1024);
        tutorial->close();
        QCOMPARE(tutorial->placementFile(), placementLines(5, 300, 272, 1024));
        QVERIFY(tutorial->placementFile().contains("MARGEM SUPERIOR.......: 005\r\n"));
        QVERIFY(!DM->Tutorial.active());
    }

    // Open parses the file as TutorialPlacement::read does: with no blank after the colon the
    // first digit is skipped, so 150 reads as 50; the later of two equal keys wins; a plus sign is
    // accepted.
    void storedPlacementIsApplied_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("placement");
        QTest::newRow("two blanks") << QByteArray("MARGEM SUPERIOR.......:  150\r\n") << QList<int>{150, 300, 272, 513};
        QTest::newRow("no blank") << QByteArray("MARGEM SUPERIOR.......:150\r\n") << QList<int>{50, 300, 272, 513};
        QTest::newRow("repeated key") << QByteArray("ALTURA................: 300\r\nALTURA................: 310\r\n")
                                      << QList<int>{200, 300, 310, 513};
        QTest::newRow("another order") << QByteArray("LARGURA...............: 640\r\nALTURA................: 480\r\n"
                                                     "MARGEM ESQUERDA.......: +008\r\nMARGEM SUPERIOR.......: 020\r\n")
                                       << QList<int>{20, 8, 480, 640};
    }
    void storedPlacementIsApplied() {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, placement);
        tutorial->writePlacementFile(file);
        tutorial->open(Subject1252);
        QCOMPARE(placementOf(window()), placement);
    }

    // A bad value stops activation once the exception is recorded: the dataset stays closed and no
    // page text is loaded. Closing then rewrites the file from where the window actually is, with
    // no second exception.
    void valueThatDoesNotConvertStopsTheActivationAndClosingRepairsTheFile() {
        tutorial->seedPage(Subject1252, 1, "texto");
        tutorial->writePlacementFile("MARGEM SUPERIOR.......: abc\r\n");
        tutorial->open(Subject1252);
        QCOMPARE(tutorial->messages().exceptions, QStringList{QStringLiteral("'abc' não é um valor inteiro válido")});
        QVERIFY(!DM->Tutorial.active());
        QVERIFY(pageText().isEmpty());
        const QList<int> shownAt = placementOf(window());
        tutorial->close();
        QCOMPARE(tutorial->placementFile(), placementLines(shownAt[0], shownAt[1], shownAt[2], shownAt[3]));
        QCOMPARE(tutorial->messages().exceptions.size(), 1);
    }

    // Either the drive root is a plain file, so no folder can be made, or a folder stands where
    // the placement file goes.
    void placementFileThatCannotBeUsedIsReportedAndTheWindowStillCloses_data() {
        QTest::addColumn<bool>("driveIsAFile");
        QTest::newRow("no folder can be made") << true;
        QTest::newRow("a folder in the file's place") << false;
    }
    void placementFileThatCannotBeUsedIsReportedAndTheWindowStillCloses() {
        QFETCH(bool, driveIsAFile);
        if (driveIsAFile)
            tutorial->useDriveRootThatIsAFile();
        else
            QVERIFY(QDir().mkpath(tutorial->placementPath()));
        tutorial->open(Subject1252);
        // One shown message on open names the placement path and the window falls back to the
        // defaults. On close a second message is shown, yet the typed page is still stored and no
        // exception is recorded.
        QCOMPARE(tutorial->messages().shown.size(), 1);
        QVERIFY(tutorial->messages().shown[0].contains(QDir::toNativeSeparators(tutorial->placementPath())));
        QCOMPARE(placementOf(window()), (QList<int>{200, 300, 272, 513}));
        type(QStringLiteral("guardado"));
        tutorial->close();
        QCOMPARE(tutorial->messages().shown.size(), 2);
        QVERIFY(tutorial->messages().exceptions.isEmpty());
        QCOMPARE(tutorial->storedPages(Subject1252), QList<QByteArray>{"1:guardado"});
    }

    // A page of another subject must not be picked up, and the empty page 1 is only stored on
    // close, as "1:". The tooltip is the page's character count.
    void subjectWithoutPagesStartsAnEmptyPageOne() {
        tutorial->seedPage("OUTRO ASSUNTO", 1, "de outro");
        tutorial->open(Subject1252);
        QCOMPARE(window().DBEdit1->toPlainText(), QString::fromUtf8(Subject));
        QVERIFY(pageText().isEmpty());
        QCOMPARE(window().focusWidget(), window().DBRichEdit1);
        QCOMPARE(window().DBRichEdit1->toolTip(), QStringLiteral("0"));
        QVERIFY(pageButtonsDisabled());
        QVERIFY(tutorial->storedPages(Subject1252).isEmpty());
        tutorial->close();
        QCOMPARE(tutorial->storedPages(Subject1252), QList<QByteArray>{"1:"});
    }

    // The dataset is in Edit right after open, so typing needs no further step; the tooltip 8 is
    // the length of "pagina 1".
    void firstPageIsShownReadyToType() {
        seedPages(2);
        tutorial->open(Subject1252);
        QCOMPARE(pageText(), QStringLiteral("pagina 1"));
        QCOMPARE(DM->Tutorial.state(), DataSetState::Edit);
        QCOMPARE(window().DBRichEdit1->toolTip(), QStringLiteral("8"));
    }

    // With one page, both page buttons are disabled; a new page enables them and stores both pages
    // at once, the new one empty.
    void secondPageEnablesThePageButtons() {
        seedPages(1);
        tutorial->open(Subject1252);
        QVERIFY(pageButtonsDisabled());
        window().Incluirnovapgina1->trigger();
        QVERIFY(pageButtonsEnabled());
        QVERIFY(pageText().isEmpty());
        QCOMPARE(window().focusWidget(), window().DBRichEdit1);
        QCOMPARE(tutorial->storedPages(Subject1252), (QList<QByteArray>{"1:pagina 1", "2:"}));
    }

    // After page 2 is deleted, with no question asked, the new page is numbered one above the
    // highest, 3 + 1 = 4, not from the count of two pages, which would repeat page 3.
    void newPageTakesTheNumberAfterTheHighest() {
        seedPages(3);
        tutorial->open(Subject1252);
        window().BitBtn1->click();
        QCOMPARE(pageText(), QStringLiteral("pagina 2"));
        window().Excluirpginacorrente1->trigger();
        QVERIFY(tutorial->messages().questions.isEmpty());
        QCOMPARE(tutorial->storedPages(Subject1252), (QList<QByteArray>{"1:pagina 1", "3:pagina 3"}));
        window().Incluirnovapgina1->trigger();
        QCOMPARE(tutorial->storedPages(Subject1252), (QList<QByteArray>{"1:pagina 1", "3:pagina 3", "4:"}));
    }

    // Page 1 was only being started; adding a page stores it first as 1, and the new page becomes
    // 2.
    void newPageWhilePageOneWasNeverStored() {
        tutorial->open(Subject1252);
        type(QStringLiteral("primeira"));
        window().Incluirnovapgina1->trigger();
        type(QStringLiteral("segunda"));
        tutorial->close();
        QCOMPARE(tutorial->storedPages(Subject1252), (QList<QByteArray>{"1:primeira", "2:segunda"}));
        QVERIFY(tutorial->messages().exceptions.isEmpty());
    }

    // Deleting the only page leaves nothing stored and starts a new page 1, which is stored on
    // close with what was typed.
    void deletingTheOnlyPageStartsANewPageOne() {
        seedPages(1);
        tutorial->open(Subject1252);
        window().Excluirpginacorrente1->trigger();
        QVERIFY(tutorial->storedPages(Subject1252).isEmpty());
        QVERIFY(pageText().isEmpty());
        QVERIFY(pageButtonsDisabled());
        type(QStringLiteral("de novo"));
        tutorial->close();
        QCOMPARE(tutorial->storedPages(Subject1252), QList<QByteArray>{"1:de novo"});
    }

    // Moving forward stores the page being edited. At the last page, BitBtn1 does nothing and the
    // buttons stay enabled. Two BitBtn2 clicks from page 2 end on page 1, the second one doing
    // nothing at the first page.
    void pageMovesStoreThePageBeingEdited() {
        seedPages(2);
        tutorial->open(Subject1252);
        type(QStringLiteral(" alterada"));
        window().BitBtn1->click();
        QCOMPARE(pageText(), QStringLiteral("pagina 2"));
        QCOMPARE(tutorial->storedPages(Subject1252), (QList<QByteArray>{"1:pagina 1 alterada", "2:pagina 2"}));
        window().BitBtn1->click();
        QCOMPARE(pageText(), QStringLiteral("pagina 2"));
        QVERIFY(pageButtonsEnabled());
        window().BitBtn2->click();
        window().BitBtn2->click();
        QCOMPARE(pageText(), QStringLiteral("pagina 1 alterada"));
        QVERIFY(tutorial->messages().exceptions.isEmpty());
    }

    // The count is 997, plus a line break counting as two, plus b, which makes exactly 1000 and
    // still gives no warning and no beep. Each change that leaves the text above 1000 beeps: c
    // makes 1001, d 1002 and a backspace 1001, three beeps in all. The next backspace reaches
    // 1000, hides the warning and does not beep.
    void textOverAThousandCharactersBeepsAndWarns() {
        tutorial->open(Subject1252);
        // 997 characters, a line break counted as two, one more: 1000.
        window().DBRichEdit1->insertPlainText(QString(997, QLatin1Char('a')) + QStringLiteral("\nb"));
        QCOMPARE(window().DBRichEdit1->toolTip(), QStringLiteral("1000"));
        QVERIFY(window().Aviso->isHidden());
        QCOMPARE(tutorial->beeps, 0);
        type(QStringLiteral("c"));
        QCOMPARE(window().DBRichEdit1->toolTip(), QStringLiteral("1001"));
        QVERIFY(window().Aviso->isVisible());
        QCOMPARE(tutorial->beeps, 1);
        type(QStringLiteral("d"));
        QTest::keyClick(window().DBRichEdit1, Qt::Key_Backspace);
        QCOMPARE(tutorial->beeps, 3);
        QVERIFY(window().Aviso->isVisible());
        QTest::keyClick(window().DBRichEdit1, Qt::Key_Backspace);
        QCOMPARE(window().DBRichEdit1->toolTip(), QStringLiteral("1000"));
        QVERIFY(window().Aviso->isHidden());
        QCOMPARE(tutorial->beeps, 3);
        // Typed past the limit, so the text is stored cut to its first 1000 characters and xyz is
        // lost.
        type(QStringLiteral("xyz"));
        tutorial->close();
        const QList<QByteArray> stored = tutorial->storedPages(Subject1252);
        QCOMPARE(stored.size(), 1);
        // The line break is stored as CR LF, the two characters the count gave it.
        QCOMPARE(stored[0], "1:" + QByteArray(997, 'a') + "\r\nb");
    }

    // The page text is the width less 24 by the height less 130. The buttons sit 60 above the
    // bottom, each half the width rounded to an even number, less 11, and the next button starts 8
    // before that half. For example, 600 gives a half of 300, so widths of 289 and the next button
    // at 292.
    void layoutFollowsTheWindowSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("pageText");
        QTest::addColumn<QRect>("previous");
        QTest::addColumn<QRect>("next");
        QTest::newRow("600 x 400") << 600 << 400 << QRect(6, 64, 576, 270) << QRect(2, 340, 289, 21)
                                   << QRect(292, 340, 289, 21);
        // Half of 513 goes to the even neighbour, 256.
        QTest::newRow("513 x 272") << 513 << 272 << QRect(6, 64, 489, 142) << QRect(2, 212, 245, 21)
                                   << QRect(248, 212, 245, 21);
        // Half of 515 is 257.5, which goes to the even 258, giving widths of 247 and the next
        // button at 250.
        QTest::newRow("515 x 272") << 515 << 272 << QRect(6, 64, 491, 142) << QRect(2, 212, 247, 21)
                                   << QRect(250, 212, 247, 21);
    }
    void layoutFollowsTheWindowSize() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, pageText);
        QFETCH(QRect, previous);
        QFETCH(QRect, next);
        tutorial->open(Subject1252);
        window().setOuterWidth(width);
        window().setOuterHeight(height);
        QCOMPARE(window().outerWidth(), width);
        QCOMPARE(window().outerHeight(), height);
        QCOMPARE(window().DBRichEdit1->geometry(), pageText);
        // The subject field sits at 6,6, is 51 high and is as wide as the page text.
        QCOMPARE(window().DBEdit1->geometry(), QRect(6, 6, pageText.width(), 51));
        QCOMPARE(window().BitBtn2->geometry(), previous);
        QCOMPARE(window().BitBtn1->geometry(), next);
    }
};

CONTROLS_TEST_MAIN(TutorialWindowTest)

#include "UnitDOCTest.moc"
