/*
 * Shifts only ASCII letters by the fixed distance between 'a' and 'A'. Every other byte, accented
 * letters included, stays as it is; the argument is taken by value and returned changed.
 */
#include "platform/text/AsciiCase.h"

namespace {

constexpr char CaseDistance = 'a' - 'A';

} // namespace

QByteArray AsciiCase::upper(QByteArray bytes) {
    for (char& byte : bytes) {
        if (byte >= 'a' && byte <= 'z')
            byte -= CaseDistance;
    }
    return bytes;
}

QByteArray AsciiCase::lower(QByteArray bytes) {
    for (char& byte : bytes) {
        if (byte >= 'A' && byte <= 'Z')
            byte += CaseDistance;
    }
    return bytes;
}
