#pragma once

#include "platform/db/DbError.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class Connection;

// A read that runs on an attachment and a thread of its own while the thread that started it goes on (the
// client library is safe across threads with one attachment per thread). What the job reads it keeps in
// its own variables; the starting thread looks at them only once the read has told it, on its event loop,
// that it has ended or reached a point it reports.
class BackgroundRead : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(Connection&, BackgroundRead&)>;

    // Attaches as the connection does (same parameters) to run the job.
    BackgroundRead(const Connection& like, Job job);
    // Asks the job to stop and waits for the thread.
    ~BackgroundRead() override;
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;

    // Run on the starting thread: after the job reported a point, and once it has ended.
    std::function<void()> onProgress;
    std::function<void()> onEnded;

    void start();
    // Blocks until the job has ended.
    void wait();
    // Blocks until the job has reported a point or ended.
    void waitForProgress();
    bool ended();
    // The job's error, once it has ended; none when it succeeded.
    const std::optional<DbError>& error();

    // For the job.
    bool stopRequested() const { return stop_; }
    void reportProgress();

private:
    void work();
    void tell(std::function<void()> BackgroundRead::*handler);

    QString connectionName_;
    QByteArray clientLibrary_;
    QList<QPair<QString, QString>> connectionParams_;
    Job job_;

    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool progressed_ = false;
    bool done_ = false;
    std::optional<DbError> error_;
};
