// A supplier's lot label read by a barcode reader into the lot field: the lot rule runs on the label's lot, as
// if it had been typed, and an expiry on the label that differs from the stock lot's is pointed out. What is
// stored is the lot, with the stock lot's supplier and expiry, as for a lot typed by hand.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/LotExpiry.h"

#include "data/ScannedLotLabel.h"
#include "data/udm.h"
#include "platform/db/BrazilianForms.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/EventHooks.h"

namespace {
constexpr qsizetype LotWidth = 30;
const QChar GroupSeparatorSymbol(0x241D);
} // namespace

// A label is longer than the lot column, and its group separator (Ctrl+], as readers type FNC1) is no
// printable character: the field takes both, and remembers the text as typed, before the column cuts it.
void TFormCadCaps::acceptScannedLabels() {
    DBEdit5->setMaxLength(ScannedLotLabel::LongestText);
    connect(DBEdit5, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (DBEdit5->hasFocus())
            lotTyped_ = text;
    });
    EventHooks::on(DBEdit5).OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
        if (key != Qt::Key_BracketRight || modifiers != Qt::ControlModifier || DBEdit5->isReadOnly())
            return;
        DBEdit5->insert(GroupSeparatorSymbol);
        handled = true;
    };
}

// The lot the lot rule works on: a scanned label's lot, which replaces the label in the field, or the text
// typed, as far as the column holds it.
QByteArray TFormCadCaps::lotInField() {
    scannedLot_.clear();
    scannedExpiry_ = QDate();
    const QByteArray shown = Win1252::fromUnicode(DBEdit5->text()).left(LotWidth);
    const bool typedHere = Win1252::fromUnicode(lotTyped_).left(LotWidth) == shown;
    const std::optional<ScannedLotLabel> label =
        typedHere ? ScannedLotLabel::read(lotTyped_, QDate::currentDate()) : std::nullopt;
    lotTyped_.clear();
    if (!label)
        return shown;
    const QByteArray lot = label->lot.isEmpty() ? lotOnEntry_ : label->lot.left(LotWidth);
    DM->Componentes.fieldByName("LOTE").setAsBytes(lot);
    if (label->lot.isEmpty()) {
        MessageBoxes::current().show(QStringLiteral("A etiqueta lida não traz o número do lote."));
        return lot;
    }
    scannedLot_ = lot;
    scannedExpiry_ = label->expiry.value_or(QDate());
    return lot;
}

// Taking the scanned lot from the stock: the label's expiry is compared with the one the stock keeps.
void TFormCadCaps::checkScannedExpiry(const ClientDataSet& lots) {
    if (scannedLot_.isEmpty() || !scannedExpiry_.isValid() || lots.fieldByName("LOTE").asBytes() != scannedLot_)
        return;
    const std::optional<QDate> stockExpiry = LotExpiry::expiryAt(lots, lots.recNo() - 1);
    if (stockExpiry == scannedExpiry_)
        return;
    const QString stock = stockExpiry ? QStringLiteral("o estoque registra %1").arg(BrazilianForms::date(*stockExpiry))
                                      : QStringLiteral("o estoque não registra validade para ele");
    MessageBoxes::current().show(
        QStringLiteral("A etiqueta do lote %1 traz a validade %2, mas %3.\r"
                       "Confira a etiqueta e o cadastro do lote no estoque.")
            .arg(Win1252::toUnicode(scannedLot_), BrazilianForms::date(scannedExpiry_), stock));
}
