#pragma once

#include <QString>

// Short-lived processes the benchmark times from outside: each prints "ready" once its window is usable.
class StartupProbe {
public:
    // Runs the probe named by the command line and returns its exit code, or -1 when none was asked for.
    static int runIfAsked(int argc, char** argv);

    // Starts this program as a probe and returns the seconds until it said "ready" (and its other output).
    static double time(const QStringList& arguments, QByteArray* output = nullptr);
};
