#pragma once

#include <QByteArray>

// The access mark: the second character of a user's ACESSO, whose code less 3 (modulo 256) is the code of the
// upper-case user name's first character. The rest of ACESSO belongs to the suite's other modules.
class AccessMark {
public:
    // The mark that lets the name in; for an empty name, one that no name matches.
    static char forName(const QByteArray& upperName);
    static bool matches(const QByteArray& access, const QByteArray& upperName);
};
