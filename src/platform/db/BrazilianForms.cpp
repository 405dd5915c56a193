/*
 * Turns database field values into the text a Brazilian reader expects, whatever the machine's
 * locale. value dispatches on the alternative a DbValue holds and hands it to one of the
 * formatters here. Decimals lose their trailing fractional zeros and take a comma, doubles go
 * through a fixed Portuguese–Brazil QLocale with grouping off, and dates are written
 * day/month/year.
 */
#include "platform/db/BrazilianForms.h"

#include "platform/db/DbValue.h"
#include "platform/db/Decimal.h"

#include "platform/text/Win1252.h"

#include <QLocale>

QString BrazilianForms::date(const QDate& day) {
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

QString BrazilianForms::dateTime(const QDateTime& moment) {
    // Only a time of exactly 00:00:00.000 counts as midnight. Such a moment prints as the date
    // alone, and one second later the time is added.
    if (moment.time() == QTime(0, 0))
        return date(moment.date());
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString BrazilianForms::decimal(const Decimal& number) {
    QString text = QString::fromLatin1(number.toText());
    // Zeros are stripped only when there is a fractional part, so "1200" keeps its zeros. "12.500"
    // becomes "12.5" and then "12,5", while "3.000" also loses its dot and becomes "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString BrazilianForms::number(double number) {
    // The locale is built on each call, so the result never follows the system locale. The 'g'
    // form with 15 significant digits and no grouping turns 1234.5 into "1234,5".
    QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    brazil.setNumberOptions(QLocale::OmitGroupSeparator);
    return brazil.toString(number, 'g', 15);
}

QString BrazilianForms::value(const DbValue& value) {
    struct Visitor {
        QString operator()(std::monostate) const { return {}; }
        // Text and blob bytes are both decoded as Windows-1252.
        QString operator()(const QByteArray& text) const { return Win1252::toUnicode(text); }
        // Integers carry no locale and no grouping, so 1234567 stays "1234567".
        QString operator()(qint64 number) const { return QString::number(number); }
        QString operator()(const Decimal& number) const { return decimal(number); }
        QString operator()(double number) const { return BrazilianForms::number(number); }
        QString operator()(const QDateTime& moment) const { return dateTime(moment); }
        QString operator()(const QDate& day) const { return date(day); }
        QString operator()(const DbValue::Blob& blob) const { return Win1252::toUnicode(blob.bytes); }
    };
    // std::visit calls the overload for the alternative the variant holds, and a null value
    // (monostate) gives an empty string.
    return std::visit(Visitor{}, value.storage());
}
