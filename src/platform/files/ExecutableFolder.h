#pragma once

#include <QString>

// The folder that holds the running executable, with a trailing separator, so that a file name can be
// appended directly.
class ExecutableFolder {
public:
    static QString path();
};
