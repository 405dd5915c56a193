#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// An exact fixed-point number: units × 10^-scale. Stored decimals never pass through binary floating point.
struct Decimal {
    qint64 units = 0;
    int scale = 0;

    // Rounded half away from zero to the scale; the nearest limit when it does not fit.
    static Decimal fromDouble(double value, int scale);
    // The same, nothing when the value does not fit 64 bits at that scale (or is no number).
    static std::optional<Decimal> tryFromDouble(double value, int scale);
    // Plain text with an optional sign and '.' as the decimal point; more decimals than the scale are
    // rounded half away from zero. Nothing when the text is no number or does not fit.
    static std::optional<Decimal> parse(const QByteArray& text, int scale);

    // The nearest limit when the value does not fit at the new scale.
    Decimal rescaled(int newScale) const;
    std::optional<Decimal> tryRescaled(int newScale) const;
    double toDouble() const;
    // Plain text with exactly `scale` decimals: "-12.50000000".
    QByteArray toText() const;

    bool operator==(const Decimal& other) const;
};
