// The pages of the help subject: loading them, counting the page text, new and deleted pages, page moves.
#include "screens/tutorial/UnitDOC.h"

#include "data/Statements.h"
#include "data/udm.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBMemo.h"
#include "screens/tutorial/HelpSubject.h"

#include <QLabel>
#include <QPushButton>

namespace {
// What TEXTO holds; the rest of a longer page is not stored.
constexpr int PageCapacity = 1000;
} // namespace

void TForm2::openPagesOfSubject() {
    ClientDataSet& pages = DM->Tutorial;
    pages.close();
    const BoundSql statement = Statements::tutorialPages(HelpSubject);
    DM->SQLDS_Tutorial.setCommandText(statement.sql, statement.params);
    pages.open();
    pages.first();
}

// A page 1 for the subject, stored when it is posted (a page move, a new page, the close).
void TForm2::startFirstPage() {
    ClientDataSet& pages = DM->Tutorial;
    pages.append();
    pages.fieldByName("ASSUNTO").setAsBytes(HelpSubject);
    pages.fieldByName("PAGINA").setAsInteger(1);
    DBRichEdit1->setFocus();
}

void TForm2::enablePageButtons() {
    const bool severalPages = DM->Tutorial.recordCount() >= 2;
    BitBtn1->setEnabled(severalPages);
    BitBtn2->setEnabled(severalPages);
}

// Counted as stored: in Windows-1252 characters, a line break as two.
void TForm2::DBRichEdit1Change() {
    const qsizetype count = Win1252::fromUnicode(DBRichEdit1->textForField()).size();
    DBRichEdit1->setToolTip(QString::number(count));
    if (count > PageCapacity) {
        beep();
        Aviso->show();
    } else {
        Aviso->hide();
    }
}

// The page being edited is stored before the highest number is read, so that two pages never share a number.
void TForm2::Incluirnovapgina1Click() {
    ClientDataSet& pages = DM->Tutorial;
    pages.checkBrowseMode();
    SqlQuery& lastPage = DM->SQLQueryTutorial;
    lastPage.close();
    const BoundSql statement = Statements::tutorialLastPage(HelpSubject);
    lastPage.setSql(statement.sql, statement.params);
    lastPage.open();
    const qint64 highest = lastPage.fieldByName("QdePaginas").asInteger(); // none counts as 0
    pages.append();
    pages.fieldByName("ASSUNTO").setAsBytes(HelpSubject);
    pages.fieldByName("PAGINA").setAsInteger(highest + 1);
    pages.post();
    lastPage.close();
    DBRichEdit1->setFocus();
    enablePageButtons();
}

// Asks nothing. Once the subject's last page is gone a new page 1 is started, so that what is typed next is kept.
void TForm2::Excluirpginacorrente1Click() {
    ClientDataSet& pages = DM->Tutorial;
    pages.deleteRecord();
    if (pages.isEmpty())
        startFirstPage();
    enablePageButtons();
}

void TForm2::BitBtn1Click() {
    DM->Tutorial.next();
}

void TForm2::BitBtn2Click() {
    DM->Tutorial.prior();
}
