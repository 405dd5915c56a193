// Text put into a help page by the mouse, as the X desktop offers it: a middle-click paste of the selection
// into a page reached by a page move, whose record is no longer being edited, is stored.
#include "Desktop.h"
#include "HelpWindowSteps.h"
#include "Rows.h"
#include "ScreenFixture.h"
#include "TestConnection.h"

#include "platform/db/Connection.h"
#include "platform/ui/DBMemo.h"
#include "screens/tutorial/HelpSubject.h"
#include "screens/tutorial/UnitDOC.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QtTest>

class PastedTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    std::unique_ptr<Connection> tutorial;

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        screen->startLoggedIn();
        tutorial = TestConnection::to(screen->driveRoot() + QStringLiteral("/c/quintara/tutorial.bd"));
        for (const qint64 page : {1, 2})
            Rows::insert(*tutorial, "TUTORIAL", {"ASSUNTO", "PAGINA", "TEXTO"},
                         {QByteArray("PESQUISAR"), page, "pagina " + QByteArray::number(page)});
        HelpSubject = "PESQUISAR";
    }
    void cleanup() {
        tutorial.reset();
        screen.reset();
        HelpSubject.clear();
    }

    void aMiddleClickPasteAfterAPageMoveIsStored() {
        HelpWindowSteps::open([](TForm2& window) {
            Desktop::click(window.BitBtn1);
            QTRY_COMPARE(window.DBRichEdit1->toPlainText(), QStringLiteral("pagina 2"));
            QGuiApplication::clipboard()->setText(QStringLiteral(" colado"), QClipboard::Selection);
            // to the right of the only line: the text goes to its end
            Desktop::click(window.DBRichEdit1, QPoint(window.DBRichEdit1->width() - 40, 10), 2);
            QTRY_COMPARE(window.DBRichEdit1->toPlainText(), QStringLiteral("pagina 2 colado"));
        });
        QCOMPARE(
            Rows::column(*tutorial,
                         "select PAGINA || ':' || TEXTO from TUTORIAL where ASSUNTO = 'PESQUISAR' order by PAGINA"),
            (QList<QByteArray>{"1:pagina 1", "2:pagina 2 colado"}));
    }
};

int main(int argc, char** argv) {
    return Desktop::runTests<PastedTextTest>(argc, argv);
}

#include "PastedTextTest.moc"
