/*
 * Loads the settings file beside the executable. Each line is cut into its fixed columns and
 * handed to SuiteSettings::store, which keeps recognised labels and ignores the rest. The first
 * exception ends the reading and becomes an exception box, and lines read before it stay stored.
 */
#include "settings/LoadSuiteSettings.h"

#include "platform/files/ExecutableFolder.h"
#include "platform/files/FileErrorText.h"
#include "platform/files/TextLineReader.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/ProgramEndRequested.h"
#include "settings/SuiteSettings.h"
#include "settings/TrimSpaces.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Columns 1 to 48 hold the label, column 49 a separator that is never read, columns 50 to 109 the value.
constexpr qsizetype ValueStart = 49;
constexpr qsizetype ValueLength = 60;

// A line of 49 bytes or fewer gives an empty value, and a short or unknown label is simply not
// stored.
void storeLine(const QByteArray& line) {
    SuiteSettings::instance().store(line.left(SuiteSettings::LabelLength),
                                    TrimSpaces(line.mid(ValueStart, ValueLength)));
}

void readSettings(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(FileErrorText::of(file).toStdString());
    TextLineReader lines(file);
    while (const std::optional<QByteArray> line = lines.next())
        storeLine(*line);
    // This is checked only after the lines stop, so values read before a failure stay stored.
    if (lines.failed())
        throw std::runtime_error(FileErrorText::of(file).toStdString());
}

} // namespace

LoadResult loadSuiteSettingsFrom(const QString& folderWithSeparator) {
    QFile file(folderWithSeparator + QStringLiteral("QUINTARA.INI"));
    // Only a missing file reports FileMissing; a file that is present but cannot be read still
    // counts as Loaded.
    if (!QFileInfo(file).isFile())
        return LoadResult::FileMissing;
    try {
        readSettings(file);
    } catch (const std::exception& error) {
        MessageBoxes::current().showException(QString::fromUtf8(error.what()));
    }
    return LoadResult::Loaded;
}

void LoadSuiteSettings() {
    if (loadSuiteSettingsFrom(ExecutableFolder::path()) == LoadResult::Loaded)
        return;
    MessageBoxes::current().show(
        QStringLiteral("Arquivo QUINTARA.INI não encontrado. Execute o programa Drenvoxa.exe para criá-lo."));
    throw ProgramEndRequested();
}
