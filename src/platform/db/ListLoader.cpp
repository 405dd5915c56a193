/*
 * Reads a list's rows for a ClientDataSet and hands them to it. prepare derives the statements,
 * record layout and row key from the provider's select. start runs either readAll (an open) or
 * readChanges (a sync) in a BackgroundRead, and that read's callbacks lead to handFirstRows and
 * handOver. handOver then calls finishOpen, finishSync or fail. known_ maps each key to the record
 * version last read, and sync compares the server against it; generation_ and since_ let results
 * be dropped for a list that was reopened and let rows edited during a read be read again. The
 * *Now methods run the same reads synchronously on the list's own connection.
 */
#include "platform/db/ListLoader.h"

#include "platform/db/BackgroundRead.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/Provider.h"
#include "platform/db/RecordCodec.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include "platform/messages/SafeHandler.h"

namespace {
// Keys per statement when changed rows are read by key: well below the server's limit for an IN list.
constexpr int KeysPerRead = 200;

// A stop test that never asks to stop, used by the synchronous reads.
bool never() {
    return false;
}
} // namespace

ListLoader::ListLoader(ClientDataSet& list) : list_(list) {
    list_.setRowSupply(this);
}

ListLoader::~ListLoader() {
    read_.reset();
    list_.setRowSupply(nullptr);
}

// ---- starting reads

void ListLoader::prepare() {
    Provider* provider = list_.provider();
    if (!provider)
        throw DbError(QStringLiteral("A lista não tem de onde ler seus dados."));
    // Only one key column is supported: readChanges and reread match rows by a single key value.
    if (provider->keyFields().size() != 1)
        throw DbError(QStringLiteral("%1: a list read by a loader needs a one-column key").arg(list_.name()));
    // Any read still running and its delivery are dropped, and kind_ is cleared, before the
    // statements are rebuilt.
    read_.reset();
    delivery_.reset();
    kind_ = Kind::None;
    SqlDataSet& statement = provider->dataSet();
    statements_.emplace(statement.commandText(), provider->keyFields().first());
    try {
        // Describing the rows statement here makes a statement error surface from open() itself
        // rather than later from the background read; on a lost connection the attachment is
        // forgotten before rethrowing.
        layout_ = Statement(statement.connection(), statements_->rows()).layout(list_.fieldDefs());
    } catch (const DbError& error) {
        if (error.isConnectionLost())
            statement.connection().forgetAttachment();
        throw;
    }
    key_ = RowKey(layout_, provider->keyFields());
    list_.prepare(layout_);
    known_.clear();
    failure_.reset();
    firstHanded_ = false;
    // These snapshots are what later hand-overs compare against: a changed generation means the
    // list is no longer this read's, and a changed serial means rows were edited meanwhile.
    generation_ = list_.generation();
    since_ = list_.changeSerial();
}

void ListLoader::open() {
    // Nothing happens if the list is already open or an open for the same generation is still
    // reading.
    if (list_.active() || (kind_ == Kind::Open && listStillOurs()))
        return;
    prepare();
    start(Kind::Open);
}

void ListLoader::sync() {
    if (!statements_ || !list_.active())
        return;
    // A sync asked during a read is only noted; handOver runs it once the current read is handed
    // over.
    if (read_) {
        again_ = true;
        return;
    }
    generation_ = list_.generation();
    since_ = list_.changeSerial();
    start(Kind::Sync);
}

void ListLoader::start(Kind kind) {
    kind_ = kind;
    delivery_ = std::make_unique<Delivery>();
    Delivery* delivery = delivery_.get();
    BackgroundRead::Job job;
    if (kind == Kind::Open) {
        // The open passes reportProgress as firstReady, so onProgress fires once the first
        // screenful is there.
        job = [this, delivery](Connection& connection, BackgroundRead& read) {
            readAll(
                connection, *delivery, [&read] { return read.stopRequested(); }, [&read] { read.reportProgress(); });
        };
    } else {
        // The sync job works on its own copy of known_, so the reading thread never reads the
        // member that reread and the hand-overs change.
        job = [this, delivery, known = known_](Connection& connection, BackgroundRead& read) {
            readChanges(
                connection, *delivery, [&read] { return read.stopRequested(); }, known);
        };
    }
    read_ = std::make_unique<BackgroundRead>(list_.provider()->dataSet().connection(), std::move(job));
    read_->onProgress = [this] { SafeHandler::run([this] { handFirstRows(); }); };
    read_->onEnded = [this] { SafeHandler::run([this] { handOver(); }); };
    read_->start();
}

// ---- reading (on the reading thread, or on the list's own connection when asked to read now)

void ListLoader::readAll(Connection& connection, Delivery& delivery, const Stopped& stopped,
                         const std::function<void()>& firstReady) const {
    // Rows go to delivery.first until it holds FirstScreenful (64) rows, then to delivery.rows:
    // 200 rows give 64 and 136. Each fetch fills a slot allocated ahead of it.
    Statement statement(connection, statements_->rows());
    auto transaction = connection.startTransaction();
    {
        auto cursor = statement.open(*transaction, list_.provider()->dataSet().params(), layout_);
        delivery.first.reset(layout_.size());
        delivery.rows.reset(layout_.size());
        RecordStore* target = &delivery.first;
        std::uint8_t* record = target->allocate();
        while (!stopped() && cursor->fetch(record, nullptr)) {
            target->rows().push_back(record);
            noteRow(record, delivery);
            if (target == &delivery.first && int(target->rows().size()) == FirstScreenful) {
                firstReady(); // the first rows are the list's from here on: not touched again
                // Once firstReady has run, the first store may be taken by the list at any moment,
                // so no further slot is allocated in it.
                target = &delivery.rows;
            }
            record = target->allocate();
        }
        // The loop always ends with one slot allocated but not filled.
        target->unallocateLast();
        cursor->close();
    }
    transaction->commit();
}

void ListLoader::readChanges(Connection& connection, Delivery& delivery, const Stopped& stopped,
                             const QHash<QByteArray, qint64>& known) const {
    // The narrow statement has its own columns, so it gets its own layout and key; a row counts as
    // changed when known has no entry for it (-1) or its version differs, except that keys
    // beginning with a zero byte are never queued.
    Statement narrow(connection, statements_->keysAndVersions());
    const RecordLayout layout = narrow.layout(list_.fieldDefs());
    const RowKey key(layout, {list_.provider()->keyFields().first()});
    auto transaction = connection.startTransaction();
    QList<QByteArray> changed;
    {
        auto cursor = narrow.open(*transaction, list_.provider()->dataSet().params(), layout);
        std::vector<std::uint8_t> record(layout.size());
        while (!stopped() && cursor->fetch(record.data(), nullptr)) {
            const QByteArray rowKey = key.of(record.data());
            const qint64 version = versionOf(layout, record.data());
            delivery.versions.insert(rowKey, version);
            delivery.bytes += layout.size();
            if (known.value(rowKey, -1) != version && !rowKey.startsWith('\0'))
                changed << rowKey;
        }
        cursor->close();
    }
    // Every known key the narrow read did not return is reported as gone.
    for (auto row = known.cbegin(); row != known.cend(); ++row)
        if (!delivery.versions.contains(row.key()))
            delivery.gone << row.key();
    delivery.rows.reset(layout_.size());
    // The changed rows are read in the same transaction as the versions just seen.
    readRowsOfKeys(connection, *transaction, changed, delivery, stopped);
    transaction->commit();
}

void ListLoader::readRowsOfKeys(Connection& connection, Transaction& transaction, const QList<QByteArray>& keys,
                                Delivery& delivery, const Stopped& stopped) const {
    // Keys go in parts of KeysPerRead: 450 keys take statements for 200, 200 and 50. The list's
    // own parameters come first and the keys last, matching rowsOfKeys, which puts the IN list at
    // the end; stopping is checked only between parts.
    for (qsizetype done = 0; done < keys.size() && !stopped(); done += KeysPerRead) {
        const QList<QByteArray> part = keys.mid(done, KeysPerRead);
        std::vector<DbValue> params = list_.provider()->dataSet().params();
        for (const QByteArray& key : part)
            params.emplace_back(key);
        Statement statement(connection, statements_->rowsOfKeys(int(part.size())));
        auto cursor = statement.open(transaction, params, layout_);
        std::uint8_t* record = delivery.rows.allocate();
        while (cursor->fetch(record, nullptr)) {
            delivery.rows.rows().push_back(record);
            noteRow(record, delivery);
            record = delivery.rows.allocate();
        }
        delivery.rows.unallocateLast();
        cursor->close();
    }
}

void ListLoader::noteRow(const std::uint8_t* record, Delivery& delivery) const {
    delivery.versions.insert(key_.of(record), versionOf(layout_, record));
    delivery.bytes += layout_.size();
}

// Every statement of the loader reads the version as its last column.
qint64 ListLoader::versionOf(const RecordLayout& layout, const std::uint8_t* record) const {
    // The version is never a blob, so an empty pool serves; its text form is parsed as a 64-bit
    // number.
    static const BlobPool noBlobs;
    return RecordCodec::read(layout.columns().back(), record, noBlobs).toText().toLongLong();
}

// ---- handing over (on the list's thread)

bool ListLoader::listStillOurs() const {
    return list_.generation() == generation_;
}

void ListLoader::handFirstRows() {
    if (kind_ != Kind::Open || firstHanded_ || !listStillOurs())
        return;
    firstHanded_ = true;
    // This moves the first store out of the delivery; firstHanded_ keeps finishOpen from opening
    // the list a second time.
    list_.openWith(std::move(delivery_->first), false);
}

void ListLoader::retire() {
    // Releasing empties read_, which is what busy() and the guard in handOver test; the cleared
    // callbacks stop any further call from this read.
    BackgroundRead* read = read_.release();
    read->onProgress = nullptr;
    read->onEnded = nullptr;
    read->deleteLater(); // its own queued call may be what runs this
}

void ListLoader::handOver() {
    // handOver can be reached both from the queued onEnded and directly from the waiting methods;
    // whichever comes second finds read_ empty.
    if (!read_)
        return;
    // The error is taken before retire gives up the read.
    const std::optional<DbError> error = read_->error();
    retire();
    const std::unique_ptr<Delivery> delivery = std::move(delivery_);
    const Kind kind = std::exchange(kind_, Kind::None);
    bytesLast_ = delivery->bytes;
    ++reads_;
    // Counters and loaded() are updated for failed reads as well.
    if (error)
        fail(kind, *error);
    else if (kind == Kind::Open)
        finishOpen(*delivery);
    else
        finishSync(*delivery);
    emit loaded();
    if (std::exchange(again_, false))
        sync();
}

void ListLoader::finishOpen(Delivery& delivery) {
    if (!listStillOurs())
        return;
    // When the open produced fewer than 64 rows, or the first rows were never handed, they are
    // handed here.
    if (!firstHanded_) {
        firstHanded_ = true;
        list_.openWith(std::move(delivery.first), false);
    }
    list_.appendRows(std::move(delivery.rows));
    known_ = std::move(delivery.versions);
    // Edits made during the read are compared against since_ from prepare.
    if (list_.changeSerial() != since_)
        again_ = true; // rows changed here while the rest came: their versions are read again
}

void ListLoader::finishSync(Delivery& delivery) {
    if (!listStillOurs() || !list_.active())
        return;
    const QList<QByteArray> kept =
        list_.merge(std::move(delivery.rows), delivery.gone, since_, statements_->orderColumn());
    known_ = std::move(delivery.versions);
    for (const QByteArray& key : kept)
        known_.insert(key, -1); // what the user holds is read again next time
}

void ListLoader::fail(Kind kind, const DbError& error) {
    // An open's error goes to OnFetchError when set; otherwise it waits in failure_ for
    // waitForFirstRows or completeNow.
    if (kind != Kind::Open || !listStillOurs())
        return; // a sync that failed leaves the rows as they were
    if (list_.OnFetchError)
        list_.OnFetchError(list_, error);
    else
        failure_ = error;
}

void ListLoader::raiseFailure() {
    // Taking the failure out means it is thrown once only.
    if (auto failure = std::exchange(failure_, std::nullopt))
        throw *failure;
}

// ---- whoever needs the rows now

void ListLoader::waitForFirstRows() {
    // This applies only while an open is still reading and the list is not yet open; if the read
    // has also ended by then, the whole result is handed over, else only the first rows.
    if (kind_ == Kind::Open && read_ && !list_.active()) {
        read_->waitForProgress();
        if (read_->ended())
            handOver();
        else
            handFirstRows();
    }
    raiseFailure();
}

void ListLoader::completeNow() {
    // Only an open is waited for; a running sync is left alone.
    if (kind_ == Kind::Open && read_) {
        read_->wait();
        handOver();
    }
    raiseFailure();
}

void ListLoader::openNow() {
    if (list_.active())
        return;
    prepare();
    Delivery delivery;
    // Everything is read at once, with no stopping and no progress; firstHanded_ is then set, so
    // finishOpen only appends the rows beyond the first 64.
    readAll(list_.provider()->dataSet().connection(), delivery, never, [] {});
    list_.openWith(std::move(delivery.first), false);
    firstHanded_ = true;
    bytesLast_ = delivery.bytes;
    finishOpen(delivery);
}

void ListLoader::reread(const QList<QByteArray>& keys) {
    if (!statements_ || !list_.active() || keys.isEmpty())
        return;
    Connection& connection = list_.provider()->dataSet().connection();
    Delivery delivery;
    delivery.rows.reset(layout_.size());
    auto transaction = connection.startTransaction();
    readRowsOfKeys(connection, *transaction, keys, delivery, never);
    transaction->commit();
    // A key the server did not return is treated as gone.
    for (const QByteArray& key : keys)
        if (!delivery.versions.contains(key))
            delivery.gone << key;
    const QList<QByteArray> kept =
        list_.merge(std::move(delivery.rows), delivery.gone, list_.changeSerial(), statements_->orderColumn());
    // known_ follows the reread: gone keys are removed, fetched versions are stored, and kept rows
    // are marked -1 so the next sync reads them again.
    for (const QByteArray& key : delivery.gone)
        known_.remove(key);
    for (auto row = delivery.versions.cbegin(); row != delivery.versions.cend(); ++row)
        known_.insert(row.key(), row.value());
    for (const QByteArray& key : kept)
        known_.insert(key, -1);
}

void ListLoader::refreshNow() {
    completeNow();
    // Beyond the open that completeNow finishes, a running sync is also waited for and handed
    // over, so the synchronous read below starts from known_ as it now stands.
    if (read_) {
        read_->wait();
        handOver();
    }
    // The read below covers any sync that was pending.
    again_ = false;
    generation_ = list_.generation();
    since_ = list_.changeSerial();
    Delivery delivery;
    readChanges(list_.provider()->dataSet().connection(), delivery, never, known_);
    bytesLast_ = delivery.bytes;
    finishSync(delivery);
    emit loaded();
}
