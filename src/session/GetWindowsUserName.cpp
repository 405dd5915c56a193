/*
 * Reads the account name and applies the buffer limit: up to 49 bytes before any NUL are kept, and
 * 50 or more give an empty name.
 */
#include "session/GetWindowsUserName.h"

#include "platform/system/AccountName.h"

namespace {
constexpr qsizetype NameBufferSize = 50;
} // namespace

QByteArray accountNameFitting50(const QByteArray& name) {
    const qsizetype nul = name.indexOf('\0');
    const QByteArray untilNul = nul < 0 ? name : name.left(nul);
    return untilNul.size() < NameBufferSize ? untilNul : QByteArray();
}

QByteArray GetWindowsUserName() {
    return accountNameFitting50(AccountName::current());
}
