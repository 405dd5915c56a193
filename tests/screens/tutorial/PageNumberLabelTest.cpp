// "Página N de M" on the tutorial window, on a real tutorial database: kept current by page moves, new and
// deleted pages, and laid out where it takes no control's room.
#include "ControlsTestMain.h"
#include "TutorialFixture.h"

#include "platform/ui/DBMemo.h"
#include "screens/tutorial/PageNumberLabel.h"
#include "screens/tutorial/UnitDOC.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace {
const QByteArray Subject = "PESQUISAR";
} // namespace

// A fresh fixture per test function, made in init and dropped in cleanup, gives each test its own
// database and window, so pages added or deleted by one test never reach the next.
class PageNumberTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TutorialFixture> tutorial;

    TForm2& window() { return tutorial->window(); }
    QString shown() { return window().LabelPagina->text(); }
    // Seeds pages 1 to count with the texts "pagina 1", "pagina 2" and so on before opening; with
    // a count of 0 the loop is skipped and the subject has no stored pages.
    void openWithPages(int count) {
        for (int page = 1; page <= count; ++page)
            tutorial->seedPage(Subject, page, "pagina " + QByteArray::number(page));
        tutorial->open(Subject);
    }

private slots:
    void init() { tutorial = std::make_unique<TutorialFixture>(); }
    void cleanup() { tutorial.reset(); }

    // The label counts positions among the stored pages, not page numbers: a new page added from
    // page 2 of 3 gets number 4 and shows "4 de 4", and after page 2 is deleted the stored page 3
    // is second of three, so the label reads "Página 2 de 3" while the text is "pagina 3".
    void theLabelFollowsPageMovesNewPagesAndDeletes() {
        openWithPages(3);
        QCOMPARE(shown(), QStringLiteral("Página 1 de 3"));
        window().BitBtn1->click();
        QCOMPARE(shown(), QStringLiteral("Página 2 de 3"));
        window().BitBtn1->click();
        window().BitBtn1->click(); // nothing after the last page
        QCOMPARE(shown(), QStringLiteral("Página 3 de 3"));
        window().BitBtn2->click();
        QCOMPARE(shown(), QStringLiteral("Página 2 de 3"));

        window().Incluirnovapgina1->trigger();
        QCOMPARE(shown(), QStringLiteral("Página 4 de 4"));
        window().BitBtn2->click();
        window().BitBtn2->click();
        window().Excluirpginacorrente1->trigger(); // page 2: the pages left are 1, 3 and 4
        QCOMPARE(tutorial->storedPages(Subject).size(), 3);
        QCOMPARE(shown(), QStringLiteral("Página 2 de 3"));
        QCOMPARE(window().DBRichEdit1->toPlainText(), QStringLiteral("pagina 3"));
    }

    // A subject with no stored pages still counts the page being started as one, so the total
    // never shows zero, also after the last stored page is deleted.
    void aSubjectWithoutStoredPagesShowsThePageBeingStarted() {
        openWithPages(0);
        QCOMPARE(shown(), QStringLiteral("Página 1 de 1"));
        window().Incluirnovapgina1->trigger(); // page 1 is stored first
        QCOMPARE(shown(), QStringLiteral("Página 2 de 2"));
        window().Excluirpginacorrente1->trigger();
        window().Excluirpginacorrente1->trigger(); // the last one: a new page 1 is started
        QVERIFY(tutorial->storedPages(Subject).isEmpty());
        QCOMPARE(shown(), QStringLiteral("Página 1 de 1"));
    }

    // The default size, a larger one, and an odd width, where the two page buttons cannot split
    // the width evenly.
    void theLabelTakesNoControlsRoom_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("as placed by default") << 513 << 272;
        QTest::newRow("larger") << 800 << 600;
        QTest::newRow("odd width") << 515 << 301;
    }
    // The label must overlap neither the subject field, the page text nor the two page buttons,
    // lie inside the window, be at least one text line tall for its font, and span exactly from
    // the previous button's left edge to the next button's right edge.
    void theLabelTakesNoControlsRoom() {
        QFETCH(int, width);
        QFETCH(int, height);
        openWithPages(3);
        window().setOuterWidth(width);
        window().setOuterHeight(height);
        const QRect label = window().LabelPagina->geometry();
        for (const QWidget* control : std::initializer_list<const QWidget*>{window().DBEdit1, window().DBRichEdit1,
                                                                            window().BitBtn1, window().BitBtn2})
            QVERIFY2(!label.intersects(control->geometry()), qPrintable(control->objectName()));
        QVERIFY(window().rect().contains(label));
        const int textHeight = window().LabelPagina->fontMetrics().height();
        QVERIFY2(label.height() >= textHeight,
                 qPrintable(QStringLiteral("%1 for %2").arg(label.height()).arg(textHeight)));
        QCOMPARE(label.left(), window().BitBtn2->x());
        // QRect::right() is left + width - 1 on both sides, so the label ends on the next button's
        // last column.
        QCOMPARE(label.right(), window().BitBtn1->geometry().right());
        QVERIFY(window().LabelPagina->isVisible());
    }
};

CONTROLS_TEST_MAIN(PageNumberTest)

#include "PageNumberLabelTest.moc"
