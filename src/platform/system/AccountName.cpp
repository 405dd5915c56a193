/*
 * Returns the login name of the account running the program, as Windows-1252 bytes. On Windows it
 * calls the ANSI user-name function and gets an empty array when that call fails; elsewhere it
 * asks the platform for the name and converts it.
 */
#include "platform/system/AccountName.h"

#include "platform/text/Win1252.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_WIN
// The longest account name Windows allows (UNLEN), and its terminating NUL.
constexpr DWORD LongestName = 256 + 1;

QByteArray systemName() {
    char buffer[LongestName] = {};
    DWORD size = LongestName;
    return GetUserNameA(buffer, &size) ? QByteArray(buffer) : QByteArray();
}
#else
// Tries, in turn, the password entry of the effective user, then the login name, then the USER
// environment variable.
QString loginName() {
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    if (const char* name = getlogin())
        return QString::fromLocal8Bit(name);
    return qEnvironmentVariable("USER");
}

QByteArray systemName() {
    return Win1252::fromUnicode(loginName());
}
#endif
} // namespace

QByteArray AccountName::current() {
    return systemName();
}
