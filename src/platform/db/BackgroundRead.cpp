/*
 * Runs a caller's job on a thread and attachment of its own, giving it the connection and the
 * object itself. The job may call reportProgress any number of times; each call sets a flag and
 * queues onProgress, and the end of the job sets done and queues onEnded, both through tell. wait,
 * waitForProgress, ended and error read those flags under the mutex. stopRequested only reflects
 * the destructor's request, so the job must check it.
 */
#include "platform/db/BackgroundRead.h"

#include "platform/db/Connection.h"

BackgroundRead::BackgroundRead(const Connection& like, Job job)
    : connectionName_(like.connectionName()), clientLibrary_(like.clientLibrary()), connectionParams_(like.params()),
      job_(std::move(job)) {}

BackgroundRead::~BackgroundRead() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void BackgroundRead::start() {
    thread_ = std::thread([this] { work(); });
}

void BackgroundRead::work() {
    try {
        Connection connection(connectionName_);
        connection.setClientLibrary(clientLibrary_);
        for (const auto& [name, value] : connectionParams_)
            connection.setParam(name, value);
        // A DbError or standard exception from the attachment or the job is kept below, so the
        // thread still reaches the end signalling.
        job_(connection, *this);
        connection.close();
    } catch (const DbError& error) {
        error_ = error;
    } catch (const std::exception& error) {
        error_ = DbError(QString::fromLocal8Bit(error.what()));
    }
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
    tell(&BackgroundRead::onEnded);
}

void BackgroundRead::reportProgress() {
    {
        std::lock_guard lock(mutex_);
        // progressed_ is never reset, so after the first report waitForProgress returns at once.
        progressed_ = true;
    }
    changed_.notify_all();
    tell(&BackgroundRead::onProgress);
}

// The handler is named by a member pointer and read only when the queued call runs, so a handler
// set after the report still runs.
void BackgroundRead::tell(std::function<void()> BackgroundRead::*handler) {
    QMetaObject::invokeMethod(
        this,
        [this, handler] {
            if (auto told = this->*handler) // a copy: the handler may let go of this read
                told();
        },
        Qt::QueuedConnection);
}

void BackgroundRead::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_; });
}

void BackgroundRead::waitForProgress() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_ || progressed_; });
}

bool BackgroundRead::ended() {
    std::lock_guard lock(mutex_);
    return done_;
}

const std::optional<DbError>& BackgroundRead::error() {
    wait();
    return error_;
}
