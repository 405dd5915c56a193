/*
 * Converts between a component code's text and its number.
 */
#include "data/ComponentCode.h"

#include <limits>

// "000042" gives 42, while "9999999999" passes the digit loop but exceeds the 32-bit maximum and
// gives 0.
qint64 ComponentCode::numberOf(const QByteArray& code) {
    if (code.isEmpty() || code.size() > 10)
        return 0;
    qint64 number = 0;
    for (const char digit : code) {
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + (digit - '0');
    }
    return number <= std::numeric_limits<qint32>::max() ? number : 0;
}

QByteArray ComponentCode::text(qint64 number) {
    return QByteArray::number(number).rightJustified(6, '0');
}
