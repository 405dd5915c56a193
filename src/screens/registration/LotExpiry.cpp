/*
 * Classifies a stock lot's expiry as valid, near or past against today's date, and turns that
 * state into row colours for the lot list and into a confirmation before an expired lot is taken.
 * expiryAt reads a row's VALIDADE as a date or date-time, stateAt compares it with the current
 * date through of, and paintRow and confirmTaking act only on that state.
 */
#include "screens/registration/LotExpiry.h"

#include "platform/db/ClientDataSet.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"

#include <optional>

const QColor LotExpiry::PastColour(255, 0, 0);
const QColor LotExpiry::NearColour(204, 102, 0);

// A closed list, an out-of-range row and a value that is neither a date nor a date-time all give
// no expiry rather than an error.
std::optional<QDate> LotExpiry::expiryAt(const ClientDataSet& lots, int row) {
    if (!lots.active() || row < 0 || row >= lots.recordCount())
        return std::nullopt;
    const DbValue expiry = lots.fieldByName("VALIDADE").valueAt(row);
    if (const QDate* day = expiry.get<QDate>())
        return *day;
    if (const QDateTime* moment = expiry.get<QDateTime>())
        return moment->date();
    return std::nullopt;
}

namespace {
// A lot without an expiry (or no lot) is taken as valid: nothing is known against it.
LotExpiry::State stateAt(const ClientDataSet& lots, int row) {
    const std::optional<QDate> expiry = LotExpiry::expiryAt(lots, row);
    return expiry ? LotExpiry::of(*expiry, QDate::currentDate()) : LotExpiry::State::Valid;
}
} // namespace

LotExpiry::State LotExpiry::of(const QDate& expiry, const QDate& today) {
    if (expiry < today)
        return State::Past;
    // An expiry of today gives 0 days and one 30 days ahead gives 30, both Near; 31 days ahead is
    // Valid.
    return today.daysTo(expiry) <= NearDays ? State::Near : State::Valid;
}

// The selected row keeps standing out: its background takes the colour and its text turns white.
void LotExpiry::paintRow(const ClientDataSet& lots, int row, bool selected, QColor& background, QColor& text) {
    const State state = stateAt(lots, row);
    if (state == State::Valid)
        return;
    const QColor& colour = state == State::Past ? PastColour : NearColour;
    if (selected) {
        background = colour;
        text = Qt::white;
    } else {
        text = colour;
    }
}

bool LotExpiry::confirmTaking(const ClientDataSet& lots) {
    // recNo counts from 1, while the rows of expiryAt count from 0.
    const int row = lots.recNo() - 1;
    if (stateAt(lots, row) != State::Past)
        return true;
    // Only a Past state gets here, and Past needs an expiry, so the dereferenced expiryAt below
    // holds a value.
    return MessageBoxes::current().confirmDefaultNo(
        QStringLiteral("O lote %1 venceu em %2.\rMatéria prima vencida não deve ser usada na manipulação.\r"
                       "Deseja usar este lote assim mesmo?")
            .arg(Win1252::toUnicode(lots.fieldByName("LOTE").asBytes()),
                 expiryAt(lots, row)->toString(QStringLiteral("dd/MM/yyyy"))));
}
