// The table view: every herbal component in a grid over the screen's own list, even records striped.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/ScreenColours.h"
#include "screens/registration/SidePanelParts.h"

#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DocumentDialogs.h"
#include "platform/ui/FocusMoves.h"
#include "platform/ui/GridCsv.h"

#include <QFrame>
#include <QPushButton>

namespace {
// Both the panel's size when built and its place each time it is shown.
constexpr QRect TablePlace(5, 69, 769, 493);

// The grid's row is the record's index: the second, fourth... records are the odd rows.
void GradeComponentesDrawColumnCell(int row, bool selected, QColor& background, QColor& text) {
    // Row 0 gives record 1, which is odd and keeps the grid's own colours. Row 1 gives record 2,
    // which is even and is striped.
    const int recordNumber = row + 1;
    if (recordNumber % 2 != 0)
        return;
    // A selected striped row gets a light yellow background with the tooltip text colour. An
    // unselected one changes only its background, keeping the grid's text colour.
    if (selected) {
        background = QColor(255, 255, 151);
        text = ScreenColours::tooltipText();
    } else {
        background = ScreenColours::tooltipBackground();
    }
}
} // namespace

void TFormCadCaps::buildTablePanel() {
    using Parts = SidePanelParts;
    pnlTabelaComp = Parts::panel(PainelComponentes, "pnlTabelaComp", TablePlace.size());
    Parts::heading(pnlTabelaComp, QStringLiteral("Tabela de Fitoterápicos"), 24);
    GradeComponentes = Parts::named(new DBGrid(pnlTabelaComp), "GradeComponentes");
    GradeComponentes->setGeometry(8, 28, 753, 414);
    GradeComponentes->setReadOnly(true);
    GradeComponentes->setRowIndicator(true);
    GradeComponentes->setColumns({{"COMPONENTE", QStringLiteral(" Descrição"), 280},
                                  {"CODIGO", QStringLiteral("Código"), 0},
                                  {"CUSTOUNITR", QStringLiteral("Custo Unit R$"), 78},
                                  {"UNID", QStringLiteral("Unidade"), 50},
                                  {"FORNECEDOR", QStringLiteral("Fornecedor"), 180},
                                  {"VALIDADE", QStringLiteral("Validade"), 64}});
    GradeComponentes->OnDrawColumnCell = GradeComponentesDrawColumnCell;
    BitBtn13 = Parts::button(pnlTabelaComp, "BitBtn13", QStringLiteral("&Fechar Tabela de Fitoterápicos"),
                             Parts::Maroon, QRect(9, 448, 620, 38), [this] { BitBtn13Click(); });
    BotExportar = Parts::button(pnlTabelaComp, "BotExportar", QStringLiteral("&Exportar"), Parts::Navy,
                                QRect(635, 448, 124, 38), [this] { BotExportarClick(); });
    onDataModule([this] { GradeComponentes->setDataSource(&DM->DS_Componentes); });
}

void TFormCadCaps::botgradecompClick() {
    DisableCommandButtons();
    // Fields are locked on opening and again on closing, so the table never leaves the record's
    // fields editable.
    LockDataFields();
    SidePanelParts::showAt(pnlTabelaComp, TablePlace);
    // FormKeyDown checks the navigator's enabled state, so its keys do nothing while the table is
    // open.
    DBNavigator1->setEnabled(false);
    FocusMoves::trySetFocus(GradeComponentes);
}

void TFormCadCaps::BitBtn13Click() {
    EnableCommandButtons();
    LockDataFields();
    DBNavigator1->setEnabled(true);
    pnlTabelaComp->hide();
    // DBEdit1 counts as a main field in focusOnMainFields, so the navigator's keys work again at
    // once.
    FocusMoves::trySetFocus(DBEdit1);
}

// The list as it is on the server and in the grid, for a spreadsheet: exporting reads, it never writes back.
void TFormCadCaps::BotExportarClick() {
    const QString path = DocumentDialogs::current().saveFileName(
        this, QStringLiteral("Exportar Tabela de Fitoterápicos"), QStringLiteral("fitoterapicos.csv"),
        QStringLiteral("Planilha CSV (*.csv)"));
    // An empty path means the dialog was cancelled: nothing is written and no message shows.
    if (!path.isEmpty() && !GridCsv::write(*GradeComponentes, path))
        MessageBoxes::current().show(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
    // Runs after a cancel, a success or a failure alike, so the grid keeps the keyboard.
    FocusMoves::trySetFocus(GradeComponentes);
}
