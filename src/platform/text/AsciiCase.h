#pragma once

#include <QByteArray>

// Case changes on Windows-1252 bytes that touch only 'a'-'z' and 'A'-'Z':
// accented letters keep their case, as the suite's stored names expect.
class AsciiCase {
public:
    static QByteArray upper(QByteArray bytes);
    static QByteArray lower(QByteArray bytes);
};
