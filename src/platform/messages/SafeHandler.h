#pragma once

#include <functional>

// Runs an event handler the way the application's default handler would: an error that escapes it is shown
// in the standard exception box, a quiet abort is dropped, and the event loop goes on.
class SafeHandler {
public:
    static void run(const std::function<void()>& handler);
    // The same, as a slot-friendly wrapper.
    static std::function<void()> wrap(std::function<void()> handler);
};
