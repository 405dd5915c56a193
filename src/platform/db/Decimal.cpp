/*
 * Implements exact fixed-point numbers: conversion from doubles and from text, change of scale,
 * and conversion back to text or double. A double is turned into decimal text and then parsed, so
 * parse does the rounding for both inputs, and rescaling divides or multiplies by powers of ten.
 * The try forms return nothing when 64 bits cannot hold the result. The plain forms clamp to the
 * signed 64-bit limit at the requested scale through limitFor. Rounding is half away from zero
 * throughout.
 */
#include "platform/db/Decimal.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int MaxDigits = 18; // every 18-digit number fits 64 bits; 10^18 is the greatest power that does

// The cap keeps the product inside 64 bits; tryRescaled checks the gap against MaxDigits before
// calling, so powerOfTen(3) gives 1000 and the cap only guards.
qint64 powerOfTen(int exponent) {
    qint64 result = 1;
    for (int i = 0; i < std::min(exponent, MaxDigits); ++i)
        result *= 10;
    return result;
}

// The clamped value keeps units at the 64-bit extreme, so its size depends on the scale: at scale
// 2 the positive limit reads 92233720368547758.07.
Decimal limitFor(bool negative, int scale) {
    return {negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max(), scale};
}

// Divides rounding half away from zero.
qint64 divideRounded(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    const qint64 remainder = value % divisor;
    if (2 * (remainder < 0 ? -remainder : remainder) >= divisor)
        return quotient + (value < 0 ? -1 : 1);
    return quotient;
}
} // namespace

Decimal Decimal::fromDouble(double value, int scale) {
    if (auto fitted = tryFromDouble(value, scale))
        return *fitted;
    return limitFor(value < 0, scale);
}

std::optional<Decimal> Decimal::tryFromDouble(double value, int scale) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Round through the shortest decimal text of the double, so 0.1 stays 0.1 and not 0.1000000000000000055.
    const QByteArray text = QByteArray::number(value, 'g', 17);
    const QByteArray shortest = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    if (auto parsed = parse(shortest, scale))
        return *parsed;
    if (auto parsed = parse(text, scale))
        return *parsed;
    // Reached when neither text parses, for example 1e50, whose exponent is above parse's bound;
    // the range check keeps the cast below 2^63, so such a value gives nothing.
    const double scaled = std::round(value * std::pow(10.0, scale));
    if (!(scaled > -9.2e18 && scaled < 9.2e18))
        return std::nullopt;
    return Decimal{static_cast<qint64>(scaled), scale};
}

// Example: "1.2345e1" at scale 2 has exponent 1 and digits 12345 with 4 fraction digits, which
// becomes 3 after the exponent. Keeping scale+1 = 3 of them leaves 12345, the extra digit 5 rounds
// up, and the result is 1235 units, that is 12.35.
std::optional<Decimal> Decimal::parse(const QByteArray& input, int scale) {
    QByteArray text = input.trimmed();
    int exponent = 0;
    // Either letter case marks the exponent, and the bounds refuse huge exponents before any zeros
    // are appended.
    const qsizetype e = text.indexOf('e') >= 0 ? text.indexOf('e') : text.indexOf('E');
    if (e >= 0) {
        bool ok = false;
        exponent = text.mid(e + 1).toInt(&ok);
        if (!ok || exponent > 40 || exponent < -400)
            return std::nullopt;
        text.truncate(e);
    }
    bool negative = false;
    if (text.startsWith('-') || text.startsWith('+')) {
        negative = text.startsWith('-');
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf('.');
    // The point is removed and its position is kept as fractionDigits: "-.5" gives digits 5 with
    // one fraction digit, and "5." gives 5 with none.
    QByteArray digits = point < 0 ? text : text.left(point) + text.mid(point + 1);
    int fractionDigits = point < 0 ? 0 : int(text.size() - point - 1);
    if (digits.isEmpty())
        return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    // A positive exponent moves the point right, and missing places are filled with zeros, so
    // "3e2" becomes digits 300 with no fraction digits.
    fractionDigits -= exponent;
    while (fractionDigits < 0) {
        digits.append('0');
        ++fractionDigits;
    }
    // Keep one digit beyond the scale for rounding, drop the rest (they cannot change a half-up decision
    // except through the kept digit, which is what half away from zero looks at). A number too small for the
    // scale keeps zeros only, and rounds to 0.
    while (digits.size() <= fractionDigits)
        digits.prepend('0');
    const int keep = std::min(fractionDigits, scale + 1);
    digits.truncate(digits.size() - (fractionDigits - keep));
    // Leading zeros are stripped so the length check counts only significant digits; the greatest
    // unsigned 64-bit value has 20 digits.
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    if (digits.size() > 20)
        return std::nullopt;
    // The magnitude as unsigned, so that the extra digit and the lowest value (whose magnitude no signed
    // 64-bit number holds) still fit before the sign is applied.
    bool ok = false;
    quint64 magnitude = digits.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // When the extra digit was kept it decides the rounding. Otherwise the text had fewer decimals
    // than the scale, and zeros are multiplied in with an overflow check at each step.
    if (keep > scale) {
        magnitude = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
    } else {
        for (int i = keep; i < scale; ++i) {
            if (magnitude > std::numeric_limits<quint64>::max() / 10)
                return std::nullopt;
            magnitude *= 10;
        }
    }
    // The negative side allows one more than the positive, 2^63, the magnitude of qint64's lowest
    // value.
    const quint64 lowestMagnitude = quint64(std::numeric_limits<qint64>::max()) + 1;
    if (magnitude > (negative ? lowestMagnitude : lowestMagnitude - 1))
        return std::nullopt;
    // Negating in unsigned arithmetic lets 2^63 become the lowest qint64 without signed overflow.
    return Decimal{negative ? qint64(quint64(0) - magnitude) : qint64(magnitude), scale};
}

Decimal Decimal::rescaled(int newScale) const {
    if (auto fitted = tryRescaled(newScale))
        return *fitted;
    return limitFor(units < 0, newScale);
}

std::optional<Decimal> Decimal::tryRescaled(int newScale) const {
    if (newScale == scale)
        return *this;
    if (newScale < scale) {
        if (scale - newScale > MaxDigits)
            return Decimal{0, newScale};
        // Fewer decimals divide with rounding: 1.250 (1250 at scale 3) to scale 1 divides by 100,
        // and 12.5 rounds to 13, that is 1.3.
        return Decimal{divideRounded(units, powerOfTen(scale - newScale)), newScale};
    }
    // A gap of more than 18 digits leaves room only for zero, since 10^19 is already beyond the
    // 64-bit range.
    if (newScale - scale > MaxDigits)
        return units == 0 ? std::optional<Decimal>(Decimal{0, newScale}) : std::nullopt;
    const qint64 factor = powerOfTen(newScale - scale);
    // Both bounds are checked by division, so the multiplication that follows is known to fit.
    if (units > std::numeric_limits<qint64>::max() / factor || units < std::numeric_limits<qint64>::min() / factor)
        return std::nullopt;
    return Decimal{units * factor, newScale};
}

double Decimal::toDouble() const {
    // Going through text lets the double parser pick the double nearest the exact decimal.
    return QByteArray(toText()).toDouble();
}

QByteArray Decimal::toText() const {
    const bool negative = units < 0;
    // The magnitude is taken as unsigned so that the lowest qint64 value negates without overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QByteArray digits = QByteArray::number(magnitude);
    if (scale > 0) {
        if (digits.size() <= scale)
            digits.prepend(QByteArray(scale - digits.size() + 1, '0'));
        // Example: units -5 at scale 3 gives digits "5", padded to "0005", with the point inserted
        // as "0.005", and the sign then makes "-0.005".
        digits.insert(digits.size() - scale, '.');
    }
    return negative ? '-' + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const {
    // Both sides are rescaled to the larger scale, so 1.5 at scale 1 equals 1.50 at scale 2; if
    // either side cannot be rescaled they compare unequal.
    const int common = std::max(scale, other.scale);
    const auto mine = tryRescaled(common);
    const auto theirs = other.tryRescaled(common);
    return mine && theirs && mine->units == theirs->units;
}
