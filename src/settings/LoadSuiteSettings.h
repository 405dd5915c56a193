#pragma once

#include <QString>

enum class LoadResult { Loaded, FileMissing };

// Reads "QUINTARA.INI" of the given folder (which ends in a separator) into SuiteSettings. A file that cannot
// be read, or a screen colour that is no integer, ends the reading with an exception box; what was read before
// stays. A missing file is only reported through the result.
LoadResult loadSuiteSettingsFrom(const QString& folderWithSeparator);

// Reads the settings file of the executable's folder. Without it the user is told to create it and
// ProgramEndRequested is thrown: the program cannot run without its server address.
void LoadSuiteSettings();
