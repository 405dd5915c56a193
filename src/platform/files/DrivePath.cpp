/*
 * Maps the fixed Windows paths onto the local file system. On Windows toLocal returns the path
 * unchanged. Elsewhere the drive letter becomes a first folder, both kinds of separator are split
 * on, "." and ".." are resolved, and the result is lowercased and placed under driveRoot.
 */
#include "platform/files/DrivePath.h"

#include <QDir>
#include <QRegularExpression>

#ifndef Q_OS_WIN
namespace {

bool startsWithDriveLetter(const QString& path) {
    // Only an ASCII letter followed by a colon counts as a drive.
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 0x80;
}

// Resolves "." and ".." as Windows does: ".." never climbs above the drive, so no path leaves the drive root.
QStringList resolvedComponents(const QStringList& components, qsizetype floor) {
    QStringList resolved;
    for (const QString& component : components) {
        if (component == u"..") {
            // floor is the number of leading components ".." may not remove: the drive folder when
            // there is one.
            if (resolved.size() > floor)
                resolved.removeLast();
        } else if (component != u".") {
            resolved.append(component);
        }
    }
    return resolved;
}

QString mappedUnderDriveRoot(const QString& windowsPath) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]+"));
    const bool hasDrive = startsWithDriveLetter(windowsPath);
    // Example: "C:\quintara\..\..\Dados\x.TXT" splits into [C, quintara, .., .., Dados, x.TXT];
    // with floor 1 the second ".." stops at C, giving "<root>/c/dados/x.txt".
    const QString withDriveAsFolder = hasDrive ? windowsPath.left(1) + u'/' + windowsPath.mid(2) : windowsPath;
    const QStringList components =
        resolvedComponents(withDriveAsFolder.split(separators, Qt::SkipEmptyParts), hasDrive ? 1 : 0);
    QString local = DrivePath::driveRoot();
    // The configured root may or may not end in '/'.
    if (!local.endsWith(u'/'))
        local += u'/';
    return local + components.join(u'/').toLower();
}

} // namespace
#endif

QString DrivePath::toLocal(const QString& windowsPath) {
#ifdef Q_OS_WIN
    return windowsPath;
#else
    return mappedUnderDriveRoot(windowsPath);
#endif
}

QString DrivePath::driveRoot() {
    const QString configured = qEnvironmentVariable("QUINTARA_DRIVE_ROOT");
    if (!configured.isEmpty())
        return configured;
    return QDir::homePath() + QStringLiteral("/.quintara");
}
