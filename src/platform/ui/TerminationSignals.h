#pragma once

#include <functional>

// SIGINT and SIGTERM (a system shutdown, a logout, Ctrl+C), on Windows the console's events and the end of the
// session, as a request to close the program like the user would, on the user-interface thread. Left to the database
// client, they would only drop its connections and leave the program running without them.
class TerminationSignals {
public:
    // First thing in main, before any thread starts: every thread then keeps the signals pending, so no
    // handler installed by a library ever runs for them.
    static void block();
    // Once the application object exists: a pending signal runs the handler on this thread.
    static void onSignal(std::function<void()> handler);
};
