#include "session/AccessMark.h"

bool AccessMarkMatches(const QByteArray& access, const QByteArray& name) {
    if (access.size() < 2 || name.isEmpty())
        return false;
    return char(quint8(quint8(access[1]) - 3)) == name[0];
}
