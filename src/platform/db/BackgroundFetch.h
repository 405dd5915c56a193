#pragma once

#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/RecordLayout.h"
#include "platform/db/RecordStore.h"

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

// A statement's rows fetched on an attachment and a thread of their own, while the thread that started it
// goes on (the client library is safe across threads with one attachment per thread). The rows come back
// complete, in the layout given, and the completion is told on the starting thread's event loop.
class BackgroundFetch : public QObject {
    Q_OBJECT
public:
    // Attaches as the connection does (same parameters) to run the statement.
    BackgroundFetch(const Connection& like, const QByteArray& sql, std::vector<DbValue> params,
                    const RecordLayout& layout);
    // Stops the fetch at the next row and waits for the thread.
    ~BackgroundFetch() override;
    BackgroundFetch(const BackgroundFetch&) = delete;
    BackgroundFetch& operator=(const BackgroundFetch&) = delete;

    // Run on the starting thread once the rows (or the error) are there, unless waited for before.
    std::function<void()> onCompleted;

    void start();
    // Blocks until the fetch has ended.
    void wait();
    // Whether the fetch ended in an error; asked once it has ended.
    bool failed();
    // The rows fetched; throws the fetch's error. Call once, after the completion.
    RecordStore takeRows();

private:
    void work();
    void fetch();

    QString connectionName_;
    QByteArray clientLibrary_;
    QList<QPair<QString, QString>> connectionParams_;
    QByteArray sql_;
    std::vector<DbValue> params_;
    RecordLayout layout_;

    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    RecordStore rows_;
    std::optional<DbError> error_;
};
