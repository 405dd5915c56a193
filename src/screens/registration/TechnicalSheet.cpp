// The technical sheet: the free text of the current component, written while the record is in edit state
// and saved with the record.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/SidePanelParts.h"

#include "data/udm.h"
#include "platform/messages/ProgramEndRequested.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/FocusMoves.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr QRect SheetPlace(89, 117, 685, 418);

// "Salvar" holds Esc while the sheet shows; afterwards Esc goes back to whichever button held it before.
QPointer<QAbstractButton> cancelBeforeSheet;
} // namespace

void TFormCadCaps::buildTechnicalSheetPanel() {
    using Parts = SidePanelParts;
    PainelFichaTecnica = Parts::panel(PainelComponentes, "PainelFichaTecnica", SheetPlace.size());
    PainelFichaTecnica->setFrameStyle(QFrame::NoFrame); // the background of the panel it lies on
    Parts::heading(PainelFichaTecnica, QStringLiteral("Ficha Técnica"), 24);

    DBFichaTec = Parts::named(new DBMemo(PainelFichaTecnica), "DBFichaTec");
    DBFichaTec->setGeometry(95, 32, 496, 325);
    QFont candara(QStringLiteral("Candara"));
    candara.setPixelSize(16);
    DBFichaTec->setFont(candara);
    Parts::colourText(DBFichaTec, Qt::black);

    BotFecharFT = Parts::button(PainelFichaTecnica, "BotFecharFT", QStringLiteral("Salvar"), Parts::Red,
                                QRect(225, 370, 235, 38), [this] { BotFecharFTClick(); });
    onDataModule([this] {
        DBFichaTec->setDataSource(&DM->DS_Componentes);
        DBFichaTec->setDataField("FICHATECNICA");
    });
}

void TFormCadCaps::BotFichaTecClick() {
    DisableCommandButtons();
    SidePanelParts::showAt(PainelFichaTecnica, SheetPlace);
    DialogRoles& roles = DialogRoles::of(this);
    cancelBeforeSheet = roles.cancelButton();
    roles.setCancelButton(BotFecharFT);
    DM->Componentes.edit(); // its before-edit rule unlocks the fields
    FocusMoves::trySetFocus(DBFichaTec);
}

void TFormCadCaps::BotFecharFTClick() {
    try {
        DM->Componentes.post();
    } catch (const ProgramEndRequested&) {
        throw;
    } catch (const std::exception&) {
        // the record rules have told the user already and left the record as it must stay
    }
    EnableCommandButtons();
    PainelFichaTecnica->hide();
    DialogRoles::of(this).setCancelButton(cancelBeforeSheet);
}
