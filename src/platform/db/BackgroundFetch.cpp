/*
 * Runs one statement on a thread and attachment of its own and keeps the rows until the starting
 * side takes them. The constructor copies the connection's name, client library and parameters so
 * that the thread can attach by itself. work runs fetch, keeps any error, sets done under the
 * mutex, wakes the waiters, then queues onCompleted on the object's thread. wait, failed and
 * takeRows block on that flag, so they work before or after the completion.
 */
#include "platform/db/BackgroundFetch.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

BackgroundFetch::BackgroundFetch(const Connection& like, const QByteArray& sql, std::vector<DbValue> params,
                                 const RecordLayout& layout)
    : connectionName_(like.connectionName()), clientLibrary_(like.clientLibrary()), connectionParams_(like.params()),
      sql_(sql), params_(std::move(params)), layout_(layout) {}

BackgroundFetch::~BackgroundFetch() {
    // With stop set, fetch ends after its current row, so destruction does not wait for the whole
    // list.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void BackgroundFetch::start() {
    thread_ = std::thread([this] { work(); });
}

void BackgroundFetch::work() {
    try {
        fetch();
    } catch (const DbError& error) {
        error_ = error;
    } catch (const std::exception& error) {
        error_ = DbError(QString::fromLocal8Bit(error.what()));
    }
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_all();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (auto completed = onCompleted) // a copy: the callback may let go of this fetch
                completed();
        },
        Qt::QueuedConnection);
}

void BackgroundFetch::fetch() {
    Connection connection(connectionName_);
    connection.setClientLibrary(clientLibrary_);
    for (const auto& [name, value] : connectionParams_)
        connection.setParam(name, value);
    Statement statement(connection, sql_);
    auto transaction = connection.startTransaction();
    {
        auto cursor = statement.open(*transaction, params_, layout_);
        rows_.reset(layout_.size());
        // A record is allocated ahead of each fetch; the one left unused when the cursor runs out
        // or stop is set is handed back by unallocateLast.
        std::uint8_t* record = rows_.allocate();
        while (!stop_ && cursor->fetch(record, nullptr)) {
            rows_.rows().push_back(record);
            record = rows_.allocate();
        }
        rows_.unallocateLast();
        cursor->close();
    }
    transaction->commit();
    connection.close();
}

void BackgroundFetch::wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
}

bool BackgroundFetch::failed() {
    wait();
    return error_.has_value();
}

RecordStore BackgroundFetch::takeRows() {
    wait();
    // The thread only stored the error; it is thrown here, on the caller's thread.
    if (error_)
        throw *error_;
    return std::move(rows_);
}
