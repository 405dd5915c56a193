/*
 * Bounds a call on a Firebird attachment: once its deadline passes, a single background thread
 * cancels the attachment with fb_cancel_abort. Each CallDeadline registers an entry under a fresh
 * id with the process-wide Watch, using the limit read at that moment. The watch thread rescans
 * its map whenever the map changes or the earliest deadline comes. It marks expired entries as
 * fired and aborts them while still holding the mutex. disarm takes the same mutex to remove the
 * entry and report whether it fired, so it cannot return while an abort on that attachment is
 * still running.
 */
#include "platform/db/CallDeadline.h"

#include "platform/db/FirebirdApi.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

using namespace Firebird;

namespace {
using Clock = std::chrono::steady_clock;

// The limit is atomic because setLimit and the armers may run on different threads. Deadlines
// already armed keep the limit that was read when they were armed.
std::atomic<std::chrono::milliseconds::rep> limitMs{20000};

// One thread for the whole process, sleeping until the earliest deadline armed.
class Watch {
public:
    // thread_ is declared last, so the mutex, condition variable and map are all constructed
    // before run() starts using them.
    Watch() : thread_([this] { run(); }) {}
    ~Watch() {
        {
            std::lock_guard lock(mutex_);
            // stop_ is set under the lock so that run() cannot miss it between its loop check and
            // its wait.
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    std::uint64_t arm(IAttachment* attachment, Clock::time_point deadline) {
        std::lock_guard lock(mutex_);
        // Ids start at 1 because of the pre-increment, which leaves 0 free to mean "not armed" in
        // CallDeadline.
        const std::uint64_t id = ++lastId_;
        armed_.emplace(id, Entry{attachment, deadline, false});
        changed_.notify_all();
        return id;
    }

    // Taken under the lock that the watch holds while it closes a connection: never returns mid-close.
    bool disarm(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        const auto found = armed_.find(id);
        // fired is read before the erase. Disarming an id that is already gone returns false and
        // changes nothing.
        const bool fired = found != armed_.end() && found->second.fired;
        armed_.erase(id);
        return fired;
    }

private:
    struct Entry {
        IAttachment* attachment;
        Clock::time_point deadline;
        bool fired;
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            // next stays at max when nothing is pending. The thread then sleeps until notified,
            // otherwise until the earliest remaining deadline, and a spurious wake only causes a
            // rescan.
            Clock::time_point next = Clock::time_point::max();
            const Clock::time_point now = Clock::now();
            for (auto& [id, entry] : armed_) {
                if (entry.fired)
                    continue;
                if (entry.deadline <= now) {
                    // The entry is marked first so that later scans skip it. The abort runs with
                    // the mutex held, which is what makes disarm wait for it.
                    entry.fired = true;
                    CallDeadline::abort(entry.attachment);
                } else {
                    next = std::min(next, entry.deadline);
                }
            }
            if (next == Clock::time_point::max())
                changed_.wait(lock);
            else
                changed_.wait_until(lock, next);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::uint64_t, Entry> armed_;
    std::uint64_t lastId_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

Watch& watch() {
    // Created on the first arm, with thread-safe initialisation. At process exit its destructor
    // stops and joins the thread.
    static Watch instance;
    return instance;
}
} // namespace

void CallDeadline::setLimit(std::chrono::milliseconds limit) {
    limitMs = limit.count();
}

std::chrono::milliseconds CallDeadline::limit() {
    return std::chrono::milliseconds(limitMs.load());
}

CallDeadline::CallDeadline(IAttachment* attachment) {
    // A null attachment arms nothing: id_ stays 0 and disarm returns false.
    if (attachment)
        id_ = watch().arm(attachment, Clock::now() + limit());
}

bool CallDeadline::disarm() {
    if (!id_)
        return false;
    // std::exchange zeroes id_ before the call, so a second disarm (the destructor after an
    // explicit one) returns false at once.
    return watch().disarm(std::exchange(id_, 0));
}

void CallDeadline::abort(IAttachment* attachment) {
    IStatus* status = FirebirdApi::master()->getStatus();
    CheckStatusWrapper wrapper(status);
    attachment->cancelOperation(&wrapper, fb_cancel_abort); // a failure leaves nothing more to close
    // The status comes from the master interface and is disposed here whether or not the cancel
    // succeeded.
    status->dispose();
}
