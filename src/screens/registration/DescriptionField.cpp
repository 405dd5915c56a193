// The description field: shown in its normal form, typed into only while a record is edited.
#include "screens/registration/UCadMatP.h"

#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/FocusMoves.h"
#include "search/FormatComponentName.h"

namespace {
void showNormalForm(DBEdit* field) {
    field->setText(Win1252::toUnicode(FormatComponentName(Win1252::fromUnicode(field->text()))));
    // while browsing the record must not change: leaving the field shows the stored text again
    field->setModified(DM && DM->Componentes.isEditing());
}
} // namespace

void TFormCadCaps::DBEdit1Enter() {
    showNormalForm(DBEdit1);
    DBEdit1->selectAll();
    // a record just started, or the exit check, sends the focus here to be typed into: that entry leaves it writable
    DBEdit1->setReadOnly(!descriptionAwaited_);
    descriptionAwaited_ = false;
}

void TFormCadCaps::DBEdit1KeyPress(QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    if (DBEdit2->isEnabled()) {
        key = QChar();
        showNormalForm(DBEdit1);
        FocusMoves::selectNext(DBEdit1);
        return;
    }
    MessageBoxes::current().show(QStringLiteral("Para alterar os dados deste registro, primeiro\r"
                                                "dê um clique no sétimo botão do Navegador para\r"
                                                "colocar o arquivo em modo de edição."));
}

void TFormCadCaps::DBEdit1Exit() {
    descriptionAwaited_ = false; // awaited, and left without its entry rule having run: entered anew, read-only
    if (DBEdit50->text().isEmpty() || !DBEdit1->text().isEmpty())
        return;
    MessageBoxes::current().show(QStringLiteral("Favor digitar a Descrição do Produto."));
    awaitDescription();
}
