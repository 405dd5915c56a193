/*
 * Turns the first line of the path file into the client library's path: that folder plus a fixed
 * file name, or the bare name when the line is empty or the file does not exist.
 */
#include "data/ClientLibraryPath.h"

#include "platform/files/DrivePath.h"
#include "platform/files/FileErrorText.h"
#include "platform/files/TextLineReader.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// The folder text holds at most 100 characters; a full one gets no backslash, so the library name
// follows it directly.
constexpr qsizetype FolderCapacity = 100;

// Throws when opening or reading fails. An empty file yields an empty line, and so the bare name.
QByteArray firstLineOf(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(FileErrorText::of(file).toStdString());
    TextLineReader lines(file);
    const std::optional<QByteArray> line = lines.next();
    if (lines.failed())
        throw std::runtime_error(FileErrorText::of(file).toStdString());
    return line.value_or(QByteArray());
}

} // namespace

// For example, "d:\lib" becomes "d:\lib\GDS32.DLL", while a 120-character line is cut to 100 and
// gets no backslash added.
QByteArray ClientLibraryPath::fromPathFileFirstLine(const QByteArray& firstLine) {
    QByteArray folder = firstLine.left(FolderCapacity);
    if (folder.isEmpty())
        return QByteArrayLiteral("gds32.dll");
    if (!folder.endsWith('\\') && folder.size() < FolderCapacity)
        folder.append('\\');
    return folder + QByteArrayLiteral("GDS32.DLL");
}

QByteArray ClientLibraryPath::fromPathFile(const QString& windowsPath) {
    QFile file(DrivePath::toLocal(windowsPath));
    // A missing path or a directory counts as no file at all.
    if (!QFileInfo(file).isFile())
        return fromPathFileFirstLine(QByteArray());
    return fromPathFileFirstLine(firstLineOf(file));
}
