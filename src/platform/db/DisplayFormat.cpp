/*
 * Formats numbers and dates for display in a locale, and reads typed numbers back into canonical
 * text. A number pattern is reduced to a NumberPattern, and the value is rounded as an exact
 * Decimal to the pattern's greatest number of decimals. layOut then writes it from
 * Decimal::toText, trimming and padding decimals and integer digits and inserting group
 * separators. A double is first converted to a Decimal at the most decimals that fit. readNumber
 * goes the other way, removing the locale's separators after checking the grouping and returning
 * plain text for Decimal::parse.
 */
#include "platform/db/DisplayFormat.h"

namespace {
// The fields say whether group separators are shown, how many integer digits are zero-padded, how
// many decimals always show and how many at most.
struct NumberPattern {
    bool groups = false;
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Only '0', '#', ',' and '.' matter; other characters are ignored. Example: "#,##0.00##" gives
// groups, one integer digit, and two to four decimals.
NumberPattern parsePattern(const QString& pattern) {
    NumberPattern result;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const QString decimalPart = point < 0 ? QString() : pattern.mid(point + 1);
    result.groups = integerPart.contains(QLatin1Char(','));
    result.minIntegerDigits = int(integerPart.count(QLatin1Char('0')));
    result.minDecimals = int(decimalPart.count(QLatin1Char('0')));
    result.maxDecimals = result.minDecimals + int(decimalPart.count(QLatin1Char('#')));
    return result;
}

// A separator goes before each run of three digits counted from the right, so 1234567 becomes
// 1,234,567 in an English locale.
QString groupDigits(const QString& digits, const QLocale& locale) {
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += digits[i];
    }
    return grouped;
}

// Lays out an exact decimal by the pattern: digits, groups, decimals.
QString layOut(const Decimal& rounded, const NumberPattern& pattern, const QLocale& locale) {
    QByteArray text = rounded.toText();
    const bool negative = text.startsWith('-');
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf('.');
    QString integerDigits = QString::fromLatin1(point < 0 ? text : text.left(point));
    QString decimals = QString::fromLatin1(point < 0 ? QByteArray() : text.mid(point + 1));
    // Trailing zeros past the minimum are dropped and padding then restores the minimum: 2.5000
    // under two to four decimals shows 2.50.
    while (decimals.size() > pattern.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    while (decimals.size() < pattern.minDecimals)
        decimals += QLatin1Char('0');
    while (integerDigits.size() > 1 && integerDigits.startsWith(QLatin1Char('0')))
        integerDigits.remove(0, 1);
    // With no '0' before the point in the pattern, 0.5 shows as .5 with the locale's point.
    if (integerDigits == QLatin1String("0") && pattern.minIntegerDigits == 0)
        integerDigits.clear();
    while (integerDigits.size() < pattern.minIntegerDigits)
        integerDigits.prepend(QLatin1Char('0'));
    QString result = pattern.groups ? groupDigits(integerDigits, locale) : integerDigits;
    if (!decimals.isEmpty())
        result += locale.decimalPoint() + decimals;
    const bool zero = rounded.units == 0;
    return (negative && !zero) ? QLatin1Char('-') + result : result;
}
} // namespace

QString DisplayFormat::number(const Decimal& value, const QString& pattern, const QLocale& locale) {
    if (pattern.isEmpty())
        return plain(value, locale);
    const NumberPattern parsed = parsePattern(pattern);
    // rescaled clamps instead of failing, so a value too large for the pattern's decimals shows as
    // the 64-bit limit at that scale.
    return layOut(value.rescaled(parsed.maxDecimals), parsed, locale);
}

QString DisplayFormat::number(double value, const QString& pattern, const QLocale& locale) {
    if (pattern.isEmpty())
        return plain(value, locale);
    const NumberPattern parsed = parsePattern(pattern);
    // a value too large for 64 bits at the pattern's decimals is shown with fewer
    for (int decimals = parsed.maxDecimals; decimals >= 0; --decimals)
        if (const auto fitted = Decimal::tryFromDouble(value, decimals))
            return layOut(*fitted, parsed, locale);
    // Reached only when the value fits no Decimal, not even with zero decimals; the locale then
    // formats it without decimals.
    return locale.toString(value, 'f', 0);
}

QString DisplayFormat::plain(const Decimal& value, const QLocale& locale) {
    // The value's own scale is the most decimals shown and trailing zeros are trimmed: 2.500 shows
    // as 2,5 in a locale with a comma point.
    return layOut(value, NumberPattern{false, 1, 0, value.scale}, locale);
}

QString DisplayFormat::plain(double value, const QLocale& locale) {
    // 15 significant digits hide binary noise: 0.1 + 0.2 shows as 0.3 rather than
    // 0.30000000000000004.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e')))
        return text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QString DisplayFormat::dateTime(const QDateTime& moment, const QString& pattern, const QLocale& locale) {
    // The suite's patterns: m is the month, n the minutes, h the 24-hour hour.
    QString qtPattern = pattern;
    // The order matters: "mm" becomes the month's "MM" before "nn" becomes "mm", so "dd/mm/yy
    // hh:nn" ends as "dd/MM/yy HH:mm" without minutes turning into months.
    qtPattern.replace(QLatin1String("mm"), QLatin1String("MM"));
    qtPattern.replace(QLatin1String("nn"), QLatin1String("mm"));
    qtPattern.replace(QLatin1String("hh"), QLatin1String("HH"));
    return locale.toString(moment, qtPattern);
}

// Example in a locale with ',' as the point and '.' between groups: "-1.234,5" splits into sign,
// "1.234" and "5", the groups 1 and 234 are joined, and the result is "-1234.5".
std::optional<QByteArray> DisplayFormat::readNumber(const QString& input, const QLocale& locale) {
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString body = text;
    QString sign;
    if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
        sign = body.left(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
        body.remove(0, 1);
    }
    const qsizetype point = body.indexOf(locale.decimalPoint());
    QString integerPart = point < 0 ? body : body.left(point);
    const QString decimals = point < 0 ? QString() : body.mid(point + locale.decimalPoint().size());
    // Grouping must be exact: the first group holds one to three digits and each later group
    // exactly three, so "12.34" is refused in such a locale instead of being read as 1234.
    if (integerPart.contains(locale.groupSeparator())) {
        const QStringList groups = integerPart.split(locale.groupSeparator());
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3)
                return std::nullopt;
        if (groups.first().isEmpty() || groups.first().size() > 3)
            return std::nullopt;
        integerPart = groups.join(QString());
    }
    // A lone point is refused, while ",5" is accepted and written as 0.5.
    if (integerPart.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    for (const QString& part : {integerPart, decimals})
        for (QChar c : part)
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
    QByteArray canonical = (sign + (integerPart.isEmpty() ? QStringLiteral("0") : integerPart)).toLatin1();
    if (!decimals.isEmpty())
        canonical += '.' + decimals.toLatin1();
    return canonical;
}
