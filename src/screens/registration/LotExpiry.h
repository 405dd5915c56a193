#pragma once

#include <QColor>
#include <QDate>

#include <optional>

class ClientDataSet;

// How near its expiry a stock lot is. Raw material past its expiry must not go into compounding, and the
// component inherits the expiry of its lot: the lot list shows it, and taking such a lot asks first. Nothing
// about what is stored changes.
class LotExpiry {
public:
    enum class State { Valid, Near, Past };

    // A lot that expires today or within this many days is near its expiry.
    static constexpr int NearDays = 30;

    static State of(const QDate& expiry, const QDate& today);
    // The expiry of the lot in that row of the list, if it has one.
    static std::optional<QDate> expiryAt(const ClientDataSet& lots, int row);
    // The lot list's row colours: red for an expired lot, orange for one near its expiry.
    static void paintRow(const ClientDataSet& lots, int row, bool selected, QColor& background, QColor& text);
    // True unless the current lot has expired and the user does not want it.
    static bool confirmTaking(const ClientDataSet& lots);

    static const QColor PastColour;
    static const QColor NearColour;
};
