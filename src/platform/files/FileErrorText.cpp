/*
 * Gives a Portuguese reason for a failed file operation. It first looks at the file system itself
 * (a folder where the file should be, a missing parent folder), then matches the device's error
 * text against the system's wording for a few known errno codes, and otherwise falls back to a
 * general message.
 */
#include "platform/files/FileErrorText.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <utility>

namespace {
// The system's reasons, as the toolkit words them after a failed call.
QString systemReason(const QString& reason) {
    // Each errno code paired with the Portuguese text that replaces the system's wording for it.
    static const std::pair<int, const char*> known[] = {
        {EISDIR, "é uma pasta"},
        {ENOENT, "o arquivo ou a pasta não existe"},
        {ENOTDIR, "uma parte do caminho não é uma pasta"},
        {EACCES, "sem permissão de acesso"},
        {EPERM, "operação não permitida"},
        {ENOSPC, "não há espaço no disco"},
        {EROFS, "o disco só permite leitura"},
        {EMFILE, "arquivos abertos demais"},
        {EIO, "erro de entrada e saída no disco"},
    };
    // Matching is by exact text: qt_error_string gives the wording Qt uses for a code, and only an
    // identical error string maps to the Portuguese one.
    for (const auto& [code, text] : known)
        if (reason == qt_error_string(code))
            return QString::fromUtf8(text);
    return {};
}
} // namespace

QString FileErrorText::of(const QFileDevice& file) {
    const QFileInfo place(file.fileName());
    if (place.isDir())
        return QStringLiteral("é uma pasta");
    // Only when both the file and its folder are missing; a file missing in an existing folder
    // goes on to the system's reason.
    if (!place.exists() && !place.dir().exists())
        return QStringLiteral("a pasta não existe");
    const QString known = systemReason(file.errorString());
    return known.isEmpty() ? QStringLiteral("erro de acesso ao arquivo") : known;
}
