#pragma once

#include <QString>

// The benchmark's main databases: n components of the list's group with every column filled to its full
// width, a synonym for every tenth component and a dollar rate; kept between runs, one file per size and
// engine.
class BenchDatabase {
public:
    static const char* folder() { return "/tmp/vorlanx-bench"; }
    // Creates the file when missing; returns the location to attach (a path, or localhost:path on the server).
    static QString prepare(int rows, bool onServer);
    // The description of the component of a row, and its code.
    static QByteArray componentName(int row);
    static QByteArray componentCode(int row);
};
