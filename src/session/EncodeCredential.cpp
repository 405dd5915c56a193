/*
 * Encodes a credential in three steps: rotatedByte builds each output byte from one byte's low
 * five bits and the next byte's high three, the loop walks the text from its end, and
 * appendAsLetters spells each byte as two letters. Example: "AB" gives "BCAK". An empty text gives
 * empty output without reaching the modulo.
 */
#include "session/EncodeCredential.h"

namespace {

quint8 rotatedByte(quint8 current, quint8 following) {
    return static_cast<quint8>((current << 3) | (following >> 5));
}

void appendAsLetters(QByteArray& encoded, quint8 byte) {
    encoded.append(static_cast<char>('A' + (byte >> 4)));
    encoded.append(static_cast<char>('A' + (byte & 0x0F)));
}

} // namespace

QByteArray EncodeCredential(const QByteArray& text) {
    QByteArray encoded;
    encoded.reserve(text.size() * 2);
    for (qsizetype index = text.size() - 1; index >= 0; --index) {
        // The rotation wraps around: the last byte takes its low bits from the first.
        const qsizetype following = (index + 1) % text.size();
        appendAsLetters(encoded,
                        rotatedByte(static_cast<quint8>(text.at(index)), static_cast<quint8>(text.at(following))));
    }
    return encoded;
}
