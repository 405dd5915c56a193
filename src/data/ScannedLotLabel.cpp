/*
 * Reads a scanned GS1 label into GTIN, lot and expiry. read normalises the typed text, then hands
 * it to the parenthesised reader or to the raw reader, which splits elements by fixed length or
 * group separator. Both pass each element to take, which checks it against its AI's rule and keeps
 * only AIs 01, 10 and 17; other listed AIs are checked and then skipped. An unlisted AI or any
 * element that breaks its rule rejects the whole label.
 */
#include "data/ScannedLotLabel.h"

#include "platform/text/Win1252.h"

#include <QRegularExpression>

namespace {
constexpr char16_t GroupSeparator = 0x1D;
constexpr char16_t GroupSeparatorSymbol = 0x241D; // how the lot field shows the separator typed into it

// The lengths of the AIs read: fixed digits, or at most so many characters up to a separator.
struct AiRule {
    const char* ai;
    int length;
    bool fixed;
};
// ruleAt takes the first AI that prefixes the text. No listed two-digit AI is a prefix of 240 or
// 241, so list order never decides between entries.
constexpr AiRule Rules[] = {
    {"00", 18, true},  {"01", 14, true}, {"02", 14, true}, {"10", 20, false},  {"11", 6, true},   {"12", 6, true},
    {"13", 6, true},   {"15", 6, true},  {"16", 6, true},  {"17", 6, true},    {"20", 2, true},   {"21", 20, false},
    {"22", 20, false}, {"30", 8, false}, {"37", 8, false}, {"240", 30, false}, {"241", 30, false}};

const AiRule* ruleAt(const QString& text, qsizetype at) {
    for (const AiRule& rule : Rules)
        if (text.mid(at).startsWith(QLatin1String(rule.ai)))
            return &rule;
    return nullptr;
}

const AiRule* ruleFor(const QString& ai) {
    for (const AiRule& rule : Rules)
        if (ai == QLatin1String(rule.ai))
            return &rule;
    return nullptr;
}

bool allDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Needs at least 14 digits; both callers guarantee that. The weights run 3, 1, 3, … over the first
// 13 digits. For "00000000000017", the 1 in position 12 weighs 3, the sum is 3, and (10 − 3) % 10
// = 7 matches the last digit.
bool validGtin(const QString& digits) {
    int sum = 0;
    for (int i = 0; i < 13; ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10 == digits.at(13).digitValue();
}

// YYMMDD, the century chosen as GS1 does (at most 49 years back, 50 ahead); day 00 is the month's last day.
std::optional<QDate> expiryOf(const QString& digits, const QDate& today) {
    const int twoDigits = digits.left(2).toInt();
    int year = today.year() - today.year() % 100 + twoDigits;
    const int ahead = twoDigits - today.year() % 100;
    if (ahead >= 51)
        year -= 100;
    else if (ahead <= -50)
        year += 100;
    const int month = digits.mid(2, 2).toInt();
    int day = digits.mid(4, 2).toInt();
    if (day == 0 && month >= 1 && month <= 12)
        day = QDate(year, month, 1).daysInMonth();
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Keeps one element's value; false when the value breaks its AI's rule.
bool take(ScannedLotLabel& label, const AiRule& rule, const QString& value, const QDate& today) {
    if (value.isEmpty() || value.size() > rule.length || (rule.fixed && value.size() != rule.length))
        return false;
    if (rule.fixed && !allDigits(value))
        return false;
    const QLatin1String ai(rule.ai);
    if (ai == QLatin1String("01")) {
        if (!validGtin(value))
            return false;
        label.gtin = value.toLatin1();
    } else if (ai == QLatin1String("10")) {
        label.lot = Win1252::fromUnicode(value);
    } else if (ai == QLatin1String("17")) {
        label.expiry = expiryOf(value, today);
        if (!label.expiry)
            return false;
    }
    return true;
}

// Each element must start exactly where the previous one ended, and the text must be used up.
// Because of [^(]*, a value can never contain "(".
std::optional<ScannedLotLabel> readParenthesised(const QString& text, const QDate& today) {
    static const QRegularExpression element(QStringLiteral("\\((\\d{2,3})\\)([^(]*)"));
    ScannedLotLabel label;
    qsizetype at = 0;
    for (auto match = element.match(text); match.hasMatch(); match = element.match(text, at)) {
        const AiRule* rule = ruleFor(match.captured(1));
        if (match.capturedStart() != at || !rule || !take(label, *rule, match.captured(2), today))
            return std::nullopt;
        at = match.capturedEnd();
    }
    return at == text.size() ? std::optional(label) : std::nullopt;
}

// A fixed AI takes exactly its length, and mid clamps at the end, so a short tail fails take's
// length check. A variable AI runs to the next separator or to the end. A separator after a fixed
// element is skipped too.
std::optional<ScannedLotLabel> readRaw(const QString& text, const QDate& today) {
    ScannedLotLabel label;
    qsizetype at = 0;
    while (at < text.size()) {
        const AiRule* rule = ruleAt(text, at);
        if (!rule)
            return std::nullopt;
        at += qsizetype(qstrlen(rule->ai));
        qsizetype end = rule->fixed ? at + rule->length : text.indexOf(QChar(GroupSeparator), at);
        if (end < 0)
            end = text.size();
        if (!take(label, *rule, text.mid(at, end - at), today))
            return std::nullopt;
        at = end;
        if (at < text.size() && text.at(at) == QChar(GroupSeparator))
            ++at;
    }
    return label;
}

// A reader's symbology identifier ("]C1", "]d2", "]Q3") says a GS1 string follows.
bool dropSymbologyIdentifier(QString& text) {
    // A closing bracket, a letter and a digit at the start: exactly three characters, removed when
    // found.
    static const QRegularExpression identifier(QStringLiteral("^\\][A-Za-z][0-9]"));
    const auto match = identifier.match(text);
    if (match.hasMatch())
        text.remove(0, 3);
    return match.hasMatch();
}
} // namespace

std::optional<ScannedLotLabel> ScannedLotLabel::read(const QString& typed, const QDate& today) {
    QString text = typed.trimmed();
    text.replace(QChar(GroupSeparatorSymbol), QChar(GroupSeparator));
    const bool identified = dropSymbologyIdentifier(text);
    // The parenthesised form is read with no further checks for identifier, separator or GTIN.
    if (text.startsWith(QLatin1Char('(')))
        return readParenthesised(text, today);
    const bool leadingSeparator = text.startsWith(QChar(GroupSeparator));
    if (leadingSeparator)
        text.remove(0, 1);
    // Without an identifier or a separator, only a string opening with a GTIN whose check digit holds is a label.
    const bool opensWithGtin = text.startsWith(QLatin1String("01")) && text.size() >= 16 &&
                               allDigits(text.mid(2, 14)) && validGtin(text.mid(2, 14));
    // A separator anywhere in the text is also enough to try the raw form.
    if (!identified && !leadingSeparator && !opensWithGtin && !text.contains(QChar(GroupSeparator)))
        return std::nullopt;
    return readRaw(text, today);
}
