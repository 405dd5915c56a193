#pragma once

#include <QString>

class DbValue;
class QDate;
class QDateTime;
struct Decimal;

// Values written as a Brazilian reader expects them, whatever the machine's locale: dd/mm/aaaa dates, decimal
// comma, no group separators (a spreadsheet set to Portuguese reads them as numbers and dates).
class BrazilianForms {
public:
    static QString date(const QDate& day);
    // The date alone at midnight; otherwise with the time, hh:mm:ss.
    static QString dateTime(const QDateTime& moment);
    // Exact, without the trailing zeros of the scale: "1234,5".
    static QString decimal(const Decimal& number);
    static QString number(double number);
    // Any value of a field; text (Windows-1252) as Unicode; empty for null.
    static QString value(const DbValue& value);
};
