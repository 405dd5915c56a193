#pragma once

#include <QString>

// The module names fixed Windows paths ("c:\quintara\CaminhoGDS.txt"). Elsewhere than on Windows they
// live under one drive root: "X:\a\B\c.txt" becomes "<drive root>/x/a/b/c.txt", all lower case because
// Windows paths ignore case.
class DrivePath {
public:
    static QString toLocal(const QString& windowsPath);

    // QUINTARA_DRIVE_ROOT, or $HOME/.quintara when it is unset or empty.
    static QString driveRoot();
};
