#include "platform/files/ExecutableFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ExecutableFolder::path() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath() + u'/';
    // Before the application object exists Qt cannot tell; the kernel can.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() + u'/';
}
