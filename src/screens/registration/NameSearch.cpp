// Finding a component by the beginning of its description or of one of its synonyms: the name entry and the
// two lists of matches, all lying on the registration screen's main panel.
#include "screens/registration/UCadMatP.h"

#include "data/Statements.h"
#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/FocusMoves.h"
#include "screens/registration/ScreenColours.h"
#include "screens/registration/SidePanelParts.h"
#include "search/FormatComponentName.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Only the sizes are used when the panels are built; showAt then places each panel at its full
// rectangle.
constexpr QRect EntryPlace(81, 73, 641, 98);
constexpr QRect ComponentListPlace(13, 72, 548, 464);
constexpr QRect SynonymListPlace(107, 80, 366, 321);

QString keysLine() {
    return QStringLiteral("Tecle  ENTER  para confirmar ou   ESC   para cancelar");
}

// Closing first makes the new command text take effect when the rows are opened again.
void reopen(ClientDataSet& rows, SqlDataSet& statement, const BoundSql& bound) {
    rows.close();
    statement.setCommandText(bound.sql, bound.params);
    rows.open();
}

// A code the list does not hold (registered elsewhere since it was read) leaves the current record alone.
void positionOn(const ClientDataSet& match) {
    // Moves the components' current record to the code in the match's current row.
    DM->Componentes.locate("CODIGO", match.fieldByName("CODIGO").asBytes());
}

// Every path that ends a search without leaving the entry open comes back here, so focus lands on
// Pesquisar again.
void backToSearchButton(TFormCadCaps& form) {
    form.EnableCommandButtons();
    form.BotPesqcomp->setVisible(true);
    form.BotPesqcomp->setEnabled(true);
    FocusMoves::trySetFocus(form.BotPesqcomp);
}

// The entry closes by Esc or by Enter on an empty text: the only ways that give Esc back to "&Fechar".
void closeEntry(TFormCadCaps& form) {
    form.EnableCommandButtons();
    FocusMoves::trySetFocus(form.BotPesqcomp);
    form.Panel9->hide();
    DialogRoles::of(&form).setCancelButton(form.BotFecharComp);
}

// While a list is open, its own Enter and Esc buttons hold the default and cancel roles, and focus
// goes to its grid.
void showList(QFrame* list, const QRect& place, DBGrid* grid, QPushButton* take, QPushButton* abandon) {
    SidePanelParts::showAt(list, place);
    DialogRoles& roles = DialogRoles::of(list);
    roles.setDefaultButton(take);
    roles.setCancelButton(abandon);
    FocusMoves::trySetFocus(grid);
}

// The prefix is held in Windows-1252 bytes, so it is turned back into Unicode for the message.
QString nothingFoundMessage(const QByteArray& prefix) {
    return QStringLiteral("Não foi encontrado nenhum componente com a descrição iniciada por \"%1\".")
        .arg(Win1252::toUnicode(prefix));
}
} // namespace

void TFormCadCaps::buildSearchPanels() {
    using Parts = SidePanelParts;
    Panel9 = Parts::panel(PainelComponentes, "Panel9", EntryPlace.size());
    ScreenColours::paint(Panel9, ScreenColours::tooltipBackground());
    Parts::caption(Panel9, QStringLiteral("Digite o nome do fitoterápico desejado e tecle <ENTER>"), Parts::Navy, 13,
                   QRect(12, 10, 615, 22));
    NomeComponente = Parts::named(new QLineEdit(Panel9), "NomeComponente");
    NomeComponente->setGeometry(12, 42, 615, 32);
    NomeComponente->setFont(Parts::arial(16));
    // The entry's colours come from a style sheet rather than the palette.
    NomeComponente->setStyleSheet(QStringLiteral("QLineEdit { background-color: navy; color: white; }"));
    onKeyPress(NomeComponente, &TFormCadCaps::NomeComponenteKeyPress);
    carryHelpMenu(NomeComponente);

    PainelPesqComp = Parts::panel(PainelComponentes, "PainelPesqComp", ComponentListPlace.size());
    Parts::heading(PainelPesqComp, QStringLiteral("Opções mais próximas"));
    GradeCompNomes = Parts::named(new DBGrid(PainelPesqComp), "GradeCompNomes");
    GradeCompNomes->setGeometry(8, 28, 532, 358);
    GradeCompNomes->setReadOnly(true);
    onKeyPress(GradeCompNomes, &TFormCadCaps::GradeCompNomesKeyPress);
    Parts::caption(PainelPesqComp, keysLine(), Parts::Navy, 13, QRect(8, 392, 532, 20));
    AceitaComp = Parts::button(PainelPesqComp, "AceitaComp", QStringLiteral("Enter"), Parts::Navy,
                               QRect(120, 418, 140, 36), [this] { AceitaCompClick(); });
    AbandonaPesqComp = Parts::button(PainelPesqComp, "AbandonaPesqComp", QStringLiteral("Esc"), Parts::Red,
                                     QRect(288, 418, 140, 36), [this] { AbandonaPesqCompClick(); });

    PainelPesqSino = Parts::panel(PainelComponentes, "PainelPesqSino", SynonymListPlace.size());
    Parts::heading(PainelPesqSino, QStringLiteral("Sinônimos mais próximos"));
    GradeSinoNomes = Parts::named(new DBGrid(PainelPesqSino), "GradeSinoNomes");
    GradeSinoNomes->setGeometry(8, 28, 350, 220);
    GradeSinoNomes->setReadOnly(true);
    GradeSinoNomes->setColumns({{"APELIDO", QStringLiteral("Sinônimo"), 320}});
    Parts::caption(PainelPesqSino, keysLine(), Parts::Navy, 12, QRect(8, 254, 350, 20));
    BitBtn10 = Parts::button(PainelPesqSino, "BitBtn10", QStringLiteral("Enter"), Parts::Navy, QRect(40, 278, 130, 34),
                             [this] { BitBtn10Click(); });
    BitBtn11 = Parts::button(PainelPesqSino, "BitBtn11", QStringLiteral("Esc"), Parts::Red, QRect(196, 278, 130, 34),
                             [this] { BitBtn11Click(); });

    // Both grids are tied to their data sets only when the queued bindings run.
    onDataModule([this] {
        GradeCompNomes->setDataSource(&DM->DS_CompNome);
        GradeSinoNomes->setDataSource(&DM->DS_SinoNome);
    });
}

void TFormCadCaps::BotPesqcompClick() {
    DialogRoles::of(this).setCancelButton(nullptr); // Esc in the search must not close the screen
    SidePanelParts::showAt(Panel9, EntryPlace);
    DisableCommandButtons();
    NomeComponente->setEnabled(true);
    // The previous text is selected only when focus actually reached the entry.
    if (FocusMoves::trySetFocus(NomeComponente))
        NomeComponente->selectAll(); // typing replaces the previous search
}

// Clearing the key marks it as handled for the hook that passed it in.
void TFormCadCaps::NomeComponenteKeyPress(QChar& key) {
    if (key == QLatin1Char('\r')) {
        key = QChar();
        if (NomeComponente->text().isEmpty())
            closeEntry(*this);
        else
            SearchByName();
    } else if (key == QLatin1Char('\x1b')) {
        key = QChar();
        closeEntry(*this);
    }
}

// Normalises the typed prefix, then searches descriptions: one match moves straight to that
// component, several open the list. Only with no description match are synonyms tried the same
// way; with none of either the entry stays open. For example, three description matches show the
// component list, and synonyms are never read.
void TFormCadCaps::SearchByName() {
    const QByteArray prefix = FormatComponentName(Win1252::fromUnicode(NomeComponente->text()));
    // The entry shows the prefix as it was actually searched.
    NomeComponente->setText(Win1252::toUnicode(prefix));

    reopen(DM->CompNome, DM->SQLDS_CompNome, Statements::componentsStartingWith(prefix));
    // With exactly one match, no list is shown: the record is located and the search panels close.
    if (DM->CompNome.recordCount() == 1) {
        positionOn(DM->CompNome);
        backToSearchButton(*this);
        PainelPesqComp->hide();
        Panel9->hide();
        return;
    }
    if (DM->CompNome.recordCount() > 1) {
        showList(PainelPesqComp, ComponentListPlace, GradeCompNomes, AceitaComp, AbandonaPesqComp);
        Panel9->hide();
        return;
    }

    // synonyms are searched only when no description matched
    reopen(DM->SinoNome, DM->SQLDS_SinoNome, Statements::synonymsStartingWith(prefix));
    if (DM->SinoNome.recordCount() == 1) {
        positionOn(DM->SinoNome);
        backToSearchButton(*this);
        PainelPesqComp->hide();
        Panel9->hide();
        return;
    }
    if (DM->SinoNome.recordCount() > 1) {
        showList(PainelPesqSino, SynonymListPlace, GradeSinoNomes, BitBtn10, BitBtn11);
        Panel9->hide();
        return;
    }

    // Both data sets are closed before the message, so no empty list stays open behind it.
    DM->SinoNome.close();
    DM->CompNome.close();
    MessageBoxes::current().show(nothingFoundMessage(prefix));
    EnableCommandButtons(); // the entry stays open for another try
}

void TFormCadCaps::AceitaCompClick() {
    positionOn(DM->CompNome);
    PainelPesqComp->hide();
    // The list closes only after positionOn, which reads the CODIGO of the list's current row.
    DM->CompNome.close();
    backToSearchButton(*this);
}

// Giving up leaves the current record where it was.
void TFormCadCaps::AbandonaPesqCompClick() {
    PainelPesqComp->hide();
    DM->CompNome.close();
    backToSearchButton(*this);
}

// Enter and Esc in the grid run the same handlers as the list's buttons.
void TFormCadCaps::GradeCompNomesKeyPress(QChar& key) {
    if (key == QLatin1Char('\r')) {
        key = QChar();
        AceitaCompClick();
    } else if (key == QLatin1Char('\x1b')) {
        key = QChar();
        AbandonaPesqCompClick();
    }
}

// Takes the synonym in the list's current row and returns to the search button.
void TFormCadCaps::BitBtn10Click() {
    positionOn(DM->SinoNome);
    backToSearchButton(*this);
    PainelPesqSino->hide();
    Panel9->hide();
}

// Leaves the synonym list without moving the current record.
void TFormCadCaps::BitBtn11Click() {
    backToSearchButton(*this);
    PainelPesqSino->hide();
    Panel9->hide();
}
