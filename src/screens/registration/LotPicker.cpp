// The lot picker: a lot typed into the lot field brings its supplier and expiry from the stock lots.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/LotExpiry.h"
#include "screens/registration/LotLegend.h"
#include "screens/registration/ScreenColours.h"
#include "screens/registration/SidePanelParts.h"

#include "data/Statements.h"
#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/EventHooks.h"
#include "platform/ui/FocusMoves.h"

#include <QFrame>
#include <QPushButton>

namespace {
const QRect LotPanelPlace(43, 71, 657, 321);

// Opens the stock lots of the component, in lot order.
ClientDataSet& openLotsOf(const QByteArray& componentCode) {
    ClientDataSet& lots = DM->EstLote;
    lots.close();
    const BoundSql query = Statements::lotsOf(componentCode);
    DM->SQLDS_EstLote.setCommandText(query.sql, query.params);
    lots.open();
    return lots;
}

// The supplier and expiry of the lots' current row go into the component being edited.
void copySupplierAndExpiry(const ClientDataSet& lots, ClientDataSet& component) {
    component.fieldByName("FORNECEDOR").setAsBytes(lots.fieldByName("FORNECEDOR").asBytes());
    const Field& lotExpiry = lots.fieldByName("VALIDADE");
    Field& expiry = component.fieldByName("VALIDADE");
    if (lotExpiry.isNull())
        expiry.clear();
    else
        expiry.setAsDateTime(lotExpiry.asDateTime());
}

// Whether a lot was taken or not: the list closes, the panel hides and the work goes on after the lot.
// The focus leaves the panel before it hides, so that hiding it does not pass the focus through other fields.
void closeLotPanel(TFormCadCaps& form) {
    DM->EstLote.close();
    form.DBNavigator1->setEnabled(true);
    FocusMoves::trySetFocus(form.DBEditValidadeProdManip);
    form.PainelCompras->hide();
    DialogRoles::of(&form).setCancelButton(form.BotFecharComp);
}
} // namespace

void TFormCadCaps::buildLotPanel() {
    PainelCompras = SidePanelParts::panel(PainelComponentes, "PainelCompras", LotPanelPlace.size());
    SidePanelParts::heading(PainelCompras, QStringLiteral("Lotes Existentes"));

    GradeCompra = SidePanelParts::named(new DBGrid(PainelCompras), "GradeCompra");
    GradeCompra->setGeometry(8, 30, 641, 206);
    GradeCompra->setReadOnly(true);
    GradeCompra->setFont(SidePanelParts::arial(12));
    GradeCompra->setColumns({{"LOTE", QStringLiteral("Lote"), 105},
                             {"FORNECEDOR", QStringLiteral("Fornecedor"), 170},
                             {"VALIDADE", QStringLiteral("Validade"), 0},
                             {"SALDOCORRENTE", QStringLiteral("Estoque Atual"), 64},
                             {"UNIDADE", QStringLiteral("Unid."), 40},
                             {"SITUACAO", QStringLiteral("Situação"), 64}});
    // Enter and Esc in the grid are its own key rule's, not the window's buttons'
    GradeCompra->setProperty("takesEnter", true);
    GradeCompra->setProperty("takesEscape", true);
    onKeyPress(GradeCompra, &TFormCadCaps::GradeCompraKeyPress);
    onDataModule([this] { GradeCompra->setDataSource(&DM->DS_EstLote); });
    GradeCompra->OnDrawColumnCell = [](int row, bool selected, QColor& background, QColor& text) {
        LotExpiry::paintRow(DM->EstLote, row, selected, background, text);
    };

    LotLegend::build(PainelCompras, QPoint(10, 242));
    SidePanelParts::caption(PainelCompras, QStringLiteral("Tecle  ENTER  para confirmar ou   ESC   para cancelar"),
                            SidePanelParts::Navy, 13, QRect(8, 272, 420, 24));
    BitBtn1 = SidePanelParts::button(PainelCompras, "BitBtn1", QStringLiteral("Enter"), SidePanelParts::Navy,
                                     QRect(440, 266, 100, 36), [this] { BitBtn1Click(); });
    BitBtn8 = SidePanelParts::button(PainelCompras, "BitBtn8", QStringLiteral("Esc"), SidePanelParts::Maroon,
                                     QRect(549, 266, 100, 36), [this] { BitBtn8Click(); });
    QWidget::setTabOrder(GradeCompra, BitBtn1);
    QWidget::setTabOrder(BitBtn1, BitBtn8);
    acceptScannedLabels();
}

void TFormCadCaps::DBEdit5Exit() {
    ScreenColours::paintField(DBEdit5, ScreenColours::windowBackground());
    if (!DBEdit5->isEnabled()) // locked under the focus by a post or cancel: the record is no longer edited
        return;
    const QByteArray lot = lotInField();
    if (lot.isEmpty() || lot == lotOnEntry_)
        return;
    ClientDataSet& lots = openLotsOf(DM->Componentes.fieldByName("CODIGO").asBytes());
    // an expired first lot declined is offered in the list, with the others
    if (!lots.isEmpty() && lots.fieldByName("LOTE").asBytes() == lot && LotExpiry::confirmTaking(lots)) {
        copySupplierAndExpiry(lots, DM->Componentes);
        checkScannedExpiry(lots);
        FocusMoves::trySetFocus(DBEditValidadeProdManip);
        lots.close();
        return;
    }
    DisableCommandButtons();
    if (lots.isEmpty()) {
        MessageBoxes::current().show(QStringLiteral("Não há lotes disponíveis deste fitoterápico no estoque."));
        DM->Componentes.fieldByName("LOTE").clear();
        DialogRoles::of(this).setCancelButton(BotFecharComp);
        FocusMoves::trySetFocus(DBEditValidadeProdManip);
        lots.close();
        return;
    }
    lots.findNearest("LOTE", lot);
    // the record is saved or dropped once a lot is taken or given up, never under the open list
    DBNavigator1->setEnabled(false);
    DialogRoles::of(this).setCancelButton(BitBtn8);
    DialogRoles::of(this).setDefaultButton(BitBtn1);
    SidePanelParts::showAt(PainelCompras, LotPanelPlace);
    FocusMoves::trySetFocus(GradeCompra);
}

void TFormCadCaps::BitBtn1Click() {
    ClientDataSet& lots = DM->EstLote;
    if (!LotExpiry::confirmTaking(lots)) {
        FocusMoves::trySetFocus(GradeCompra); // another lot may be chosen, or none with Esc
        return;
    }
    DM->Componentes.fieldByName("LOTE").setAsBytes(lots.fieldByName("LOTE").asBytes());
    copySupplierAndExpiry(lots, DM->Componentes);
    checkScannedExpiry(lots);
    closeLotPanel(*this);
}

// Giving up puts back the lot the field had on entry, so that lot, supplier and expiry always belong together:
// a typed lot that is not in stock is never stored beside another lot's supplier and expiry.
void TFormCadCaps::BitBtn8Click() {
    Field& lot = DM->Componentes.fieldByName("LOTE");
    if (DM->Componentes.isEditing() && lot.asBytes() != lotOnEntry_) {
        if (lotOnEntry_.isEmpty())
            lot.clear();
        else
            lot.setAsBytes(lotOnEntry_);
    }
    closeLotPanel(*this);
}

void TFormCadCaps::GradeCompraKeyPress(QChar& key) {
    if (key == QLatin1Char('\r')) {
        key = QChar();
        BitBtn1->click();
    } else if (key == QLatin1Char('\x1b')) {
        key = QChar();
        BitBtn8->click();
    }
}
