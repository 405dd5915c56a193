#pragma once

#include <QString>
#include <cstdio>

// One line of the demo's progress on standard output.
inline void note(const QString& text) {
    std::printf("demo: %s\n", qPrintable(text));
    std::fflush(stdout);
}
