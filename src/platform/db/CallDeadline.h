#pragma once

#include <chrono>
#include <cstdint>

namespace Firebird {
class IAttachment;
}

// Bounds every wait on the server. While one is armed, a watch thread closes the attachment's connection
// on this side once the time is up, so that a call on a server or network that no longer answers returns
// with a lost connection instead of waiting for good.
class CallDeadline {
public:
    // The longest one call may wait: enough for a lock held by another workstation's save.
    static void setLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds limit();

    explicit CallDeadline(Firebird::IAttachment* attachment);
    ~CallDeadline() { disarm(); }
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

    // Once it returns, the watch thread no longer touches the attachment. True when the time ran out and the
    // connection was closed.
    bool disarm();

    // Closes the attachment's connection on this side at once: every later call on it fails at once.
    static void abort(Firebird::IAttachment* attachment);

private:
    std::uint64_t id_ = 0;
};
