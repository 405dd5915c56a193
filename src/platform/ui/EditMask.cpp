/*
 * Turns a suite mask into a Qt input mask one character at a time. Mask characters are mapped to
 * Qt's, other characters that Qt would read as mask characters are escaped as literals, and the
 * blank character from the third ';' part is appended. The second part is not used. For example,
 * "!99/99/00;1;_" gives "00/00/99;_": the '!' is dropped, 9 and 0 swap, and '/' stays a literal.
 */
#include "platform/ui/EditMask.h"

#include <QStringList>

namespace {
// The suite's mask characters and what Qt calls them.
QChar qtMaskCharacter(QChar suite) {
    // An unmapped character yields a null QChar, which the caller turns into a literal; '#' and
    // the case markers '>' and '<' pass through unchanged.
    switch (suite.unicode()) {
    case '0':
        return QLatin1Char('9');
    case '9':
        return QLatin1Char('0');
    case 'L':
        return QLatin1Char('A');
    case 'l':
        return QLatin1Char('a');
    case 'A':
        return QLatin1Char('N');
    case 'a':
        return QLatin1Char('n');
    case 'C':
        return QLatin1Char('X');
    case 'c':
        return QLatin1Char('x');
    case '#':
    case '>':
    case '<':
        return suite;
    default:
        return {};
    }
}

bool isQtMaskCharacter(QChar character) {
    // The characters Qt reads as mask syntax; any of them meant literally needs a backslash.
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\").contains(character);
}

QString literal(QChar character) {
    return isQtMaskCharacter(character) ? QStringLiteral("\\") + character : QString(character);
}
} // namespace

QString EditMask::toInputMask(const QString& suiteMask) {
    if (suiteMask.isEmpty())
        return {};
    const QStringList parts = suiteMask.split(QLatin1Char(';'));
    const QString mask = parts.at(0);
    QString result;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar character = mask.at(i);
        if (character == QLatin1Char('!'))
            continue; // blanks kept to the left: Qt has no such switch
        // "<>" turns case conversion off, which is Qt's '!', and both characters are consumed.
        if (character == QLatin1Char('<') && i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('>')) {
            result += QLatin1Char('!');
            ++i;
        } else if (character == QLatin1Char('\\') && i + 1 < mask.size()) {
            result += literal(mask.at(++i));
        } else if (character == QLatin1Char('_')) {
            // '_' in the mask stands for a literal space.
            result += QLatin1Char(' ');
        } else if (const QChar qt = qtMaskCharacter(character); !qt.isNull()) {
            result += qt;
        } else {
            result += literal(character);
        }
    }
    // Only the first character of the third part is used, and '_' is used when that part is
    // missing or empty.
    const QString blank = parts.size() > 2 && !parts.at(2).isEmpty() ? parts.at(2).left(1) : QStringLiteral("_");
    return result + QLatin1Char(';') + blank;
}
