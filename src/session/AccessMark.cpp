/*
 * A name's mark is its first byte plus three, wrapped to eight bits; access matches when its
 * second byte is that mark.
 */
#include "session/AccessMark.h"

char AccessMark::forName(const QByteArray& upperName) {
    const quint8 first = upperName.isEmpty() ? 0 : quint8(upperName.at(0));
    return char(quint8(first + 3));
}

bool AccessMark::matches(const QByteArray& access, const QByteArray& upperName) {
    if (access.size() < 2 || upperName.isEmpty())
        return false;
    return access.at(1) == forName(upperName);
}
