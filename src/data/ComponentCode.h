#pragma once

#include <QByteArray>

// Component codes are six-digit texts. Only a text of digits alone that fits a 32-bit integer counts as a
// number; anything else (a letter, a blank, a sign, too many digits) counts as no number at all.
class ComponentCode {
public:
    // The code's number; 0 when it is no number.
    static qint64 numberOf(const QByteArray& code);
    // The pattern "000000": at least six digits, zero-padded.
    static QByteArray text(qint64 number);
};
