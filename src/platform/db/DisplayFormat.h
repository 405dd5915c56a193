#pragma once

#include "platform/db/Decimal.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// Number and date display formats in the user's locale: "#,##0.0000" (group separators, four decimals),
// "#,###,##0", "0.00"; "dd/mm/yy", "hh:nn:ss".
class DisplayFormat {
public:
    static QString number(const Decimal& value, const QString& pattern, const QLocale& locale = QLocale());
    static QString number(double value, const QString& pattern, const QLocale& locale = QLocale());
    // Shortest plain form in the locale, without group separators: "2,5".
    static QString plain(const Decimal& value, const QLocale& locale = QLocale());
    static QString plain(double value, const QLocale& locale = QLocale());
    static QString dateTime(const QDateTime& moment, const QString& pattern, const QLocale& locale = QLocale());

    // Reads a number typed or shown in the locale ("1.234,5", "-3", "0,0001") as plain text with '.' as
    // the decimal point; nothing when it is no number.
    static std::optional<QByteArray> readNumber(const QString& text, const QLocale& locale = QLocale());
};
