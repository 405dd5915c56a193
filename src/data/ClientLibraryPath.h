#pragma once

#include <QByteArray>
#include <QString>

// Which database client library a main-database connection names: "GDS32.DLL" in the folder that the first
// line of the suite's path file gives, or "gds32.dll" (found by the system's library search) without one.
class ClientLibraryPath {
public:
    static QByteArray fromPathFileFirstLine(const QByteArray& firstLine);

    // Reads the first line of the path file; throws std::runtime_error when an existing file cannot be read.
    static QByteArray fromPathFile(const QString& windowsPath = QStringLiteral("c:\\quintara\\CaminhoGDS.txt"));
};
