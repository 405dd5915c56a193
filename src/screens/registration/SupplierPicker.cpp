// The supplier picker: a supplier field that names no trade name of the supplier list offers the nearest ones.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/SidePanelParts.h"

#include "data/udm.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/EventHooks.h"
#include "platform/ui/FocusMoves.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const QRect SupplierPanelPlace(64, 104, 505, 273);
constexpr int BottomLine = 236;

// The work goes on after the supplier. The focus leaves the panel before it hides, so that hiding it does
// not pass the focus through other fields.
void closeSupplierPanel(TFormCadCaps& form) {
    FocusMoves::trySetFocus(form.DBEditValidadeProdManip);
    form.PanelPesqFornec->hide();
}
} // namespace

void TFormCadCaps::buildSupplierPanel() {
    PanelPesqFornec = SidePanelParts::panel(PainelComponentes, "PanelPesqFornec", SupplierPanelPlace.size());
    SidePanelParts::heading(PanelPesqFornec, QStringLiteral("Opções de fornecedores"));

    // no columns of its own: every field of the list, titled with its name
    DBGridPesqFornec = SidePanelParts::named(new DBGrid(PanelPesqFornec), "DBGridPesqFornec");
    DBGridPesqFornec->setGeometry(8, 30, 489, 196);
    DBGridPesqFornec->setReadOnly(true);
    // the first Enter moves to the "Enter" button instead of pressing it
    DBGridPesqFornec->setProperty("takesEnter", true);
    onKeyPress(DBGridPesqFornec, &TFormCadCaps::DBGridPesqFornecKeyPress);
    EventHooks::on(DBGridPesqFornec).OnKeyDown = [this](int key, Qt::KeyboardModifiers, bool& handled) {
        DBGridPesqFornecKeyDown(key, handled);
    };
    onDataModule([this] { DBGridPesqFornec->setDataSource(&DM->DS_Forneced); });

    const auto caption = [this](const QString& text, const QColor& colour, int left, int width) {
        auto* label = SidePanelParts::caption(PanelPesqFornec, text, colour, 13, QRect(left, BottomLine, width, 24));
        label->setFont(SidePanelParts::arial(13, true));
    };
    caption(QStringLiteral("Tecle"), SidePanelParts::Navy, 12, 44);
    BitBtn3 = SidePanelParts::button(PanelPesqFornec, "BitBtn3", QStringLiteral("Enter"), SidePanelParts::Navy,
                                     QRect(58, BottomLine - 4, 80, 32), [this] { BitBtn3Click(); });
    caption(QStringLiteral("para confirmar ou Tecle"), SidePanelParts::Maroon, 146, 180);
    BitBtn9 = SidePanelParts::button(PanelPesqFornec, "BitBtn9", QStringLiteral("Esc"), SidePanelParts::Navy,
                                     QRect(330, BottomLine - 4, 80, 32), [this] { BitBtn9Click(); });
    caption(QStringLiteral("para sair."), SidePanelParts::Maroon, 418, 80);
    QWidget::setTabOrder(DBGridPesqFornec, BitBtn3);
    QWidget::setTabOrder(BitBtn3, BitBtn9);
}

// The list opens once and stays open until a supplier is taken: the next check searches the same list.
void TFormCadCaps::DBEditFornecedorExit() {
    const QByteArray shown = Win1252::fromUnicode(DBEditFornecedor->text());
    if (shown.isEmpty() || !DBEditFornecedor->isEnabled()) // disabled: locked under the focus by a post or cancel
        return;
    ClientDataSet& suppliers = DM->Forneced;
    suppliers.open();
    if (suppliers.locate("NOMEFANTASIA", shown)) {
        FocusMoves::trySetFocus(DBEditValidadeProdManip);
        return;
    }
    DialogRoles::of(this).setDefaultButton(BitBtn3);
    SidePanelParts::showAt(PanelPesqFornec, SupplierPanelPlace);
    suppliers.findNearest("NOMEFANTASIA", shown);
    FocusMoves::trySetFocus(DBGridPesqFornec);
}

void TFormCadCaps::DBGridPesqFornecKeyPress(QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    key = QChar();
    FocusMoves::selectNext(DBGridPesqFornec);
}

void TFormCadCaps::DBGridPesqFornecKeyDown(int key, bool& handled) {
    if (key != Qt::Key_Escape)
        return;
    handled = true;
    closeSupplierPanel(*this);
}

// The record takes the trade name with the supplier field's next update.
void TFormCadCaps::BitBtn3Click() {
    DBEditFornecedor->setText(Win1252::toUnicode(DM->Forneced.fieldByName("NOMEFANTASIA").asBytes()));
    closeSupplierPanel(*this);
    DM->Forneced.close();
}

// The supplier field keeps its text, and the list stays open.
void TFormCadCaps::BitBtn9Click() {
    closeSupplierPanel(*this);
}
