#pragma once

#include "platform/db/DbError.h"
#include "platform/db/ListStatements.h"
#include "platform/db/RecordLayout.h"
#include "platform/db/RecordStore.h"
#include "platform/db/RowKey.h"
#include "platform/db/RowSupply.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class BackgroundRead;
class ClientDataSet;
class Connection;
class Transaction;

// Reads a list's rows for it, on an attachment and a thread of its own, and hands them over at explicit
// points: the first screenful as soon as it is there, the rest once complete, and later only what changed on
// the server (a narrow read of keys and record versions, then the changed rows by key). The list never waits
// for it unless it needs rows still on their way; each completed hand-over is told by loaded().
class ListLoader : public QObject, public RowSupply {
    Q_OBJECT
public:
    static constexpr int FirstScreenful = 64;

    // Answers for the list's rows from now on (the list's open and refresh go through it).
    explicit ListLoader(ClientDataSet& list);
    ~ListLoader() override;
    ListLoader(const ListLoader&) = delete;
    ListLoader& operator=(const ListLoader&) = delete;

    // Prepares the list's fields at once (an error of the statement is raised here) and reads its rows in
    // the background. An error of the read goes to the list's OnFetchError, else to whoever waits next.
    void open();
    // Brings in, in the background, what changed on the server; one asked while a read runs follows it.
    void sync();
    bool busy() const { return bool(read_); }
    // Reads the rows of these keys now (rows just stored, as the server holds them), and drops those the
    // server no longer has.
    void reread(const QList<QByteArray>& keys);
    // Blocks until the list has its first rows.
    void waitForFirstRows();
    // What the last completed read moved from the server: bytes of the rows and keys it fetched.
    qint64 bytesLastRead() const { return bytesLast_; }
    int readsCompleted() const { return reads_; }

    void openNow() override;
    void completeNow() override;
    void refreshNow() override;

signals:
    // A read was handed over (or failed): the rest of an open, or the changes of a sync.
    void loaded();

private:
    enum class Kind { None, Open, Sync };
    // What one read brings; the reading thread fills it, the list's thread takes it once told.
    struct Delivery {
        RecordStore first;
        RecordStore rows;
        QHash<QByteArray, qint64> versions; // of every row the read saw
        QList<QByteArray> gone;
        qint64 bytes = 0;
    };
    using Stopped = std::function<bool()>;

    void prepare();
    void start(Kind kind);
    void readAll(Connection& connection, Delivery& delivery, const Stopped& stopped,
                 const std::function<void()>& firstReady) const;
    void readChanges(Connection& connection, Delivery& delivery, const Stopped& stopped,
                     const QHash<QByteArray, qint64>& known) const;
    void readRowsOfKeys(Connection& connection, Transaction& transaction, const QList<QByteArray>& keys,
                        Delivery& delivery, const Stopped& stopped) const;
    void noteRow(const std::uint8_t* record, Delivery& delivery) const;
    qint64 versionOf(const RecordLayout& layout, const std::uint8_t* record) const;
    void handFirstRows();
    void handOver();
    void retire();
    void finishOpen(Delivery& delivery);
    void finishSync(Delivery& delivery);
    void fail(Kind kind, const DbError& error);
    void raiseFailure();
    bool listStillOurs() const;

    ClientDataSet& list_;
    std::optional<ListStatements> statements_;
    RecordLayout layout_;
    RowKey key_;
    QHash<QByteArray, qint64> known_; // the version of every row as last read
    std::unique_ptr<BackgroundRead> read_;
    std::unique_ptr<Delivery> delivery_;
    Kind kind_ = Kind::None;
    bool firstHanded_ = false;
    bool again_ = false;
    int generation_ = 0;
    std::uint64_t since_ = 0;
    qint64 bytesLast_ = 0;
    int reads_ = 0;
    std::optional<DbError> failure_; // an open's error nobody has taken yet
};
