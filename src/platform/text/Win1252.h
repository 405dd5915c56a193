#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 (the code page of the database columns and the suite's files) <-> QString.
// Written out by hand so that the result never depends on which codecs the system's ICU carries.
class Win1252 {
public:
    // Every byte maps to one character; the five bytes the code page leaves undefined
    // (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
    static QString toUnicode(const QByteArray& bytes);

    // A character that Windows-1252 cannot hold becomes '?', as the Windows ANSI conversion does.
    static QByteArray fromUnicode(const QString& text);

    // The byte of one character, '?' when the code page has none.
    static char fromCodePoint(char32_t codePoint);
};
