#include "session/GetWindowsUserName.h"

#include "platform/text/Win1252.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype NameBufferSize = 50;

#ifdef Q_OS_WIN
QByteArray accountName() {
    char buffer[NameBufferSize] = {};
    DWORD size = NameBufferSize;
    if (!GetUserNameA(buffer, &size))
        return {};
    return QByteArray(buffer);
}
#else
QString loginName() {
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    if (const char* name = getlogin())
        return QString::fromLocal8Bit(name);
    return qEnvironmentVariable("USER");
}

QByteArray accountName() {
    return Win1252::fromUnicode(loginName());
}
#endif

} // namespace

QByteArray accountNameFitting50(const QByteArray& name) {
    const qsizetype nul = name.indexOf('\0');
    const QByteArray untilNul = nul < 0 ? name : name.left(nul);
    return untilNul.size() < NameBufferSize ? untilNul : QByteArray();
}

QByteArray GetWindowsUserName() {
    return accountNameFitting50(accountName());
}
