/*
 * Converts between Windows-1252 bytes and QString without any codec. Bytes 0x80 to 0x9F look up
 * their character in a 32-entry table, and every other byte becomes the Latin-1 character with the
 * same number. Decoding makes one character per byte. Encoding walks the text's code points and
 * looks each one up the other way round, falling back to '?'.
 */
#include "platform/text/Win1252.h"

#include <QList>

#include <array>

namespace {

constexpr char Unmappable = '?';

// Characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr unsigned char FirstHighControl = 0x80;
constexpr unsigned char LastHighControl = 0x9F;

char16_t characterOf(unsigned char byte) {
    if (byte >= FirstHighControl && byte <= LastHighControl)
        return HighControlRange[byte - FirstHighControl];
    return byte;
}

} // namespace

QString Win1252::toUnicode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(characterOf(static_cast<unsigned char>(byte)));
    return text;
}

char Win1252::fromCodePoint(char32_t codePoint) {
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte; code points from 0x80 to
    // 0x9F and above 0xFF have to be searched for in the table.
    if (codePoint < FirstHighControl || (codePoint > LastHighControl && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == codePoint)
            return static_cast<char>(FirstHighControl + i);
    }
    return Unmappable;
}

QByteArray Win1252::fromUnicode(const QString& text) {
    QByteArray bytes;
    // One byte per UTF-16 unit is always enough, because a surrogate pair yields a single byte.
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character outside the BMP is one code point and becomes a
    // single '?'.
    for (const char32_t codePoint : text.toUcs4())
        bytes.append(fromCodePoint(codePoint));
    return bytes;
}
