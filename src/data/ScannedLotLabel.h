#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// What a barcode reader types from a supplier's lot label: a GS1 element string, either with FNC1 as the group
// separator (ASCII 29, or the symbol that stands for it) or in the parenthesised form printed under the
// barcode. Only the GTIN (AI 01), the lot (AI 10) and the expiry (AI 17) are kept; other common AIs are read
// past. Text that is not clearly such a string is a lot typed by hand, so a lot like "10A5" stays a lot.
struct ScannedLotLabel {
    QByteArray gtin;
    QByteArray lot; // empty when the label carries none
    std::optional<QDate> expiry;

    // The label in the text, or nothing when the text is no GS1 element string. `today` places two-digit years.
    static std::optional<ScannedLotLabel> read(const QString& text, const QDate& today);

    // Longest text a reader types for one label (the parenthesised form of the longest string).
    static constexpr int LongestText = 100;
};
