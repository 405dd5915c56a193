// The data fields' keyboard rules: Enter moves on as Tab does, and the field being typed into is highlighted.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/ScreenColours.h"

#include "platform/text/AsciiCase.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/FocusMoves.h"

namespace {
// The lot field's column holds 30 characters; the lot rule compares no more.
constexpr qsizetype LotWidth = 30;

// Consumes Enter and moves to the next field, as Tab would from there.
void enterMovesOn(QWidget* field, QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    key = QChar();
    FocusMoves::selectNext(field);
}

void highlight(QWidget* field) {
    ScreenColours::paintField(field, ScreenColours::tooltipBackground());
}

void unhighlight(QWidget* field) {
    ScreenColours::paintField(field, ScreenColours::windowBackground());
}
} // namespace

void TFormCadCaps::bindFieldRules() {
    onKeyPress(DBEdit50, &TFormCadCaps::DBEdit50KeyPress);

    onKeyPress(DBCBGrupo, &TFormCadCaps::DBCBGrupoKeyPress);
    onEnter(DBCBGrupo, &TFormCadCaps::DBCBGrupoEnter);
    onExit(DBCBGrupo, &TFormCadCaps::DBCBGrupoExit);

    onKeyPress(DBEditUnid, &TFormCadCaps::DBEditUnidKeyPress);
    onExit(DBEditUnid, &TFormCadCaps::DBEditUnidExit);

    onKeyPress(DBEdit2, &TFormCadCaps::DBEdit2KeyPress);
    onEnter(DBEdit2, &TFormCadCaps::DBEdit2Enter);
    onExit(DBEdit2, &TFormCadCaps::DBEdit2Exit);

    onKeyPress(DBEdit5, &TFormCadCaps::DBEdit5KeyPress);
    onEnter(DBEdit5, &TFormCadCaps::DBEdit5Enter);
    onExit(DBEdit5, &TFormCadCaps::DBEdit5Exit);

    onKeyPress(DBEditFornecedor, &TFormCadCaps::DBEditFornecedorKeyPress);
    onExit(DBEditFornecedor, &TFormCadCaps::DBEditFornecedorExit);

    onKeyPress(DBECValidade, &TFormCadCaps::DBECValidadeKeyPress);

    onKeyPress(DBEditValidadeProdManip, &TFormCadCaps::DBEditValidadeProdManipKeyPress);
    onEnter(DBEditValidadeProdManip, &TFormCadCaps::DBEditValidadeProdManipEnter);
    onExit(DBEditValidadeProdManip, &TFormCadCaps::DBEditValidadeProdManipExit);

    onKeyPress(DBEdit3, &TFormCadCaps::DBEdit3KeyPress);
    onEnter(DBEdit3, &TFormCadCaps::DBEdit3Enter);
    onExit(DBEdit3, &TFormCadCaps::DBEdit3Exit);

    onKeyPress(DBEdit4, &TFormCadCaps::DBEdit4KeyPress);
    onEnter(DBEdit4, &TFormCadCaps::DBEdit4Enter);
    onExit(DBEdit4, &TFormCadCaps::DBEdit4Exit);
}

void TFormCadCaps::DBEdit50KeyPress(QChar& key) {
    enterMovesOn(DBEdit50, key);
}

void TFormCadCaps::DBCBGrupoKeyPress(QChar& key) {
    enterMovesOn(DBCBGrupo, key);
}

void TFormCadCaps::DBCBGrupoEnter() {
    highlight(DBCBGrupo);
}

void TFormCadCaps::DBCBGrupoExit() {
    unhighlight(DBCBGrupo);
}

void TFormCadCaps::DBEditUnidKeyPress(QChar& key) {
    enterMovesOn(DBEditUnid, key);
}

// Units are kept in small letters; accented letters keep their case. The record takes the text with the
// field's next update.
void TFormCadCaps::DBEditUnidExit() {
    if (!DBEditUnid->isEnabled()) // locked under the focus by a post or cancel: the record is no longer edited
        return;
    const QString lowered = Win1252::toUnicode(AsciiCase::lower(Win1252::fromUnicode(DBEditUnid->text())));
    if (lowered != DBEditUnid->text())
        DBEditUnid->setText(lowered);
}

void TFormCadCaps::DBEdit2KeyPress(QChar& key) {
    enterMovesOn(DBEdit2, key);
}

void TFormCadCaps::DBEdit2Enter() {
    highlight(DBEdit2);
}

void TFormCadCaps::DBEdit5KeyPress(QChar& key) {
    enterMovesOn(DBEdit5, key);
}

void TFormCadCaps::DBEdit5Enter() {
    lotOnEntry_ = Win1252::fromUnicode(DBEdit5->text()).left(LotWidth);
    highlight(DBEdit5);
}

void TFormCadCaps::DBEditFornecedorKeyPress(QChar& key) {
    enterMovesOn(DBEditFornecedor, key);
}

void TFormCadCaps::DBECValidadeKeyPress(QChar& key) {
    enterMovesOn(DBECValidade, key);
}

void TFormCadCaps::DBEditValidadeProdManipKeyPress(QChar& key) {
    enterMovesOn(DBEditValidadeProdManip, key);
}

void TFormCadCaps::DBEditValidadeProdManipEnter() {
    highlight(DBEditValidadeProdManip);
}

void TFormCadCaps::DBEditValidadeProdManipExit() {
    unhighlight(DBEditValidadeProdManip);
}

void TFormCadCaps::DBEdit3KeyPress(QChar& key) {
    enterMovesOn(DBEdit3, key);
}

void TFormCadCaps::DBEdit3Enter() {
    highlight(DBEdit3);
}

void TFormCadCaps::DBEdit3Exit() {
    unhighlight(DBEdit3);
}

// From the last field back to the cost: through the category, whose own rules run on the way.
void TFormCadCaps::DBEdit4KeyPress(QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    key = QChar();
    if (FocusMoves::trySetFocus(DBCBGrupo) && window()->focusWidget() == DBCBGrupo)
        FocusMoves::selectNext(DBCBGrupo);
}

void TFormCadCaps::DBEdit4Enter() {
    highlight(DBEdit4);
}

void TFormCadCaps::DBEdit4Exit() {
    unhighlight(DBEdit4);
}
