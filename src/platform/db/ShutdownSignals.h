#pragma once

#include <functional>

// The database client catches SIGINT and SIGTERM itself and then only shuts its own connections down,
// leaving the program running without them. Redirected, such a signal asks the program to close instead
// (on the thread that installed the redirection), so that pending changes are applied and windows close
// as when the user closes them.
class ShutdownSignals {
public:
    static void redirect(std::function<void()> closeProgram);
};
