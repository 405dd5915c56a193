/*
 * Finds the folder of the running executable, with a trailing '/', from Qt once the application
 * object exists and from the system before that.
 */
#include "platform/files/ExecutableFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Before the application object exists Qt cannot tell; the system can.
QString executableFile() {
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH];
    // A null module handle asks for the current executable; the returned length is the number of
    // characters copied into the buffer.
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(length));
#else
    // On Linux /proc/self/exe is a symbolic link to the running executable.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#endif
}
} // namespace

QString ExecutableFolder::path() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath() + u'/';
    return QFileInfo(executableFile()).absolutePath() + u'/';
}
