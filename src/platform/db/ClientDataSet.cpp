/*
 * Holds an editable list of rows read through a provider, with a cursor, an edit buffer and a log
 * of changes not yet applied. Rows are raw record buffers in store_, laid out by layout_ and
 * indexed by key in index_, and their blobs load lazily through blobs_. edit and insert copy into
 * editBuffer_, post writes it back into the store and records the change in log_, and applyUpdates
 * hands log_ to the provider. Rows may arrive later through a RowSupply, or be merged in from a
 * re-read. The rows of pending changes survive close and refresh in kept_, and attached
 * DataSources are told of state, scroll and data changes.
 */
#include "platform/db/ClientDataSet.h"

#include "platform/db/BlobIo.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/OperationAborted.h"
#include "platform/db/Provider.h"
#include "platform/db/RecordCodec.h"
#include "platform/db/RowSupply.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cstring>

ClientDataSet::ClientDataSet(const QString& name) : name_(name) {}

ClientDataSet::~ClientDataSet() {
    for (DataSource* source : sources_)
        source->releaseDataSet();
}

void ClientDataSet::run(const Event& event) {
    // Events are optional callbacks, and an empty one is skipped.
    if (event)
        event(*this);
}

void ClientDataSet::checkActive() const {
    if (!active())
        throw DbError(QStringLiteral("A lista está fechada: a operação não pode ser feita."));
}

// ---- opening and closing

void ClientDataSet::fetch() {
    if (!provider_)
        throw DbError(QStringLiteral("A lista não tem de onde ler seus dados."));
    layout_ = provider_->dataSet().fetchAll(defs_, store_, blobs_);
    // The key is set before the rebuild, so the index is built over the provider's key fields in
    // the newly fetched layout.
    index_.setKey(RowKey(layout_, provider_->keyFields()));
    setBlobLoader();
    index_.rebuild(store_.rows());
}

void ClientDataSet::setBlobLoader() {
    blobs_.setLoader([this](const std::uint8_t* id, const std::uint8_t* record) { return loadBlob(id, record); });
}

// A blob is read when first used, by its id; should the server have dropped that version since the list was
// read (another workstation changed or deleted the row), the row's blob is read again by its key.
QByteArray ClientDataSet::loadBlob(const std::uint8_t* id, const std::uint8_t* record) {
    Connection& connection = provider_->dataSet().connection();
    try {
        auto transaction = connection.startTransaction();
        ISC_QUAD quad;
        // The blob id is stored raw inside the record. It is copied out because the record buffer
        // gives no alignment guarantee for ISC_QUAD.
        std::memcpy(&quad, id, sizeof quad);
        QByteArray bytes = BlobIo::read(*transaction, quad);
        transaction->commit();
        return bytes;
    } catch (const DbError& error) {
        // A lost connection cannot be retried, and a table without key fields cannot be re-read by
        // key, so in those cases the error goes on to the caller.
        if (error.isConnectionLost() || provider_->keyFields().isEmpty())
            throw;
    }
    // id points into record, so its distance from the record's start is the blob column's offset.
    // For example, an id at record + 24 picks the column whose slot offset is 24.
    const auto offset = unsigned(id - record);
    const auto column = std::find_if(layout_.columns().begin(), layout_.columns().end(),
                                     [offset](const ColumnSlot& slot) { return slot.offset == offset; });
    QByteArrayList conditions;
    std::vector<DbValue> keys;
    // This builds "select COL from TABLE where K1 = ? and K2 = ?". Each parameter is the key value
    // read from this same record.
    for (const QByteArray& key : provider_->keyFields()) {
        conditions << key + " = ?";
        keys.push_back(RecordCodec::read(layout_.columns()[std::size_t(layout_.indexOf(key))], record, blobs_));
    }
    SqlQuery row(name_, connection);
    row.setSql("select " + column->name + " from " + provider_->tableName() + " where " + conditions.join(" and "),
               keys);
    row.open();
    // If the row is gone on the server, the blob reads as empty bytes.
    return row.isEmpty() ? QByteArray() : row.fieldByName(column->name).asBytes();
}

void ClientDataSet::buildFields() {
    fields_.clear();
    // Without field definitions, each layout column gets a field in layout order, none of them
    // required.
    if (defs_.empty()) {
        for (std::size_t i = 0; i < layout_.columns().size(); ++i) {
            const ColumnSlot& column = layout_.columns()[i];
            FieldDef def{column.name, column.type, int(column.capacity), column.scale, false, {}, {}};
            fields_.push_back(std::make_unique<Field>(*this, def, int(i), int(i)));
        }
        return;
    }
    for (std::size_t i = 0; i < defs_.size(); ++i) {
        // With definitions, the field index follows definition order and column points into the
        // layout. A definition naming no column throws.
        const int column = layout_.indexOf(defs_[i].name);
        if (column < 0)
            throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name_, QString::fromLatin1(defs_[i].name)));
        fields_.push_back(std::make_unique<Field>(*this, defs_[i], int(i), column));
    }
}

void ClientDataSet::open() {
    // A deferred load runs first, so that active() reflects it.
    completePending();
    if (active())
        return;
    if (supply_) {
        // With a supply, the opening is left entirely to it.
        supply_->openNow();
        return;
    }
    fetch();
    buildFields();
    // After a full fetch every row is in, so no later read is pending.
    complete_ = true;
    opened();
}

void ClientDataSet::opened() {
    // bof is always set on open, while eof is set only when the list is empty, in which case
    // current_ is -1.
    current_ = isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = isEmpty();
    setState(DataSetState::Browse);
    run(AfterOpen);
    if (!isEmpty())
        run(AfterScroll);
}

void ClientDataSet::prepare(const RecordLayout& layout) {
    if (!provider_)
        throw DbError(QStringLiteral("A lista não tem de onde ler seus dados."));
    layout_ = layout;
    index_.setKey(RowKey(layout_, provider_->keyFields()));
    buildFields();
    // Fields exist before any rows arrive; opening_ stays set until openWith delivers them.
    opening_ = true;
}

void ClientDataSet::openWith(RecordStore rows, bool complete) {
    opening_ = false;
    store_ = std::move(rows);
    blobs_.clear();
    setBlobLoader();
    index_.rebuild(store_.rows());
    // complete false means more rows may still come through appendRows.
    complete_ = complete;
    opened();
}

void ClientDataSet::appendRows(RecordStore rows) {
    auto& list = store_.rows();
    for (std::uint8_t* row : rows.rows()) {
        // A row whose key is already in the index is skipped, so no key is listed twice.
        if (index_.valid() && index_.contains(index_.keyOf(row)))
            continue;
        list.push_back(row);
        index_.add(row);
    }
    // The incoming blocks are adopted, since the listed pointers point into them.
    store_.adopt(std::move(rows));
    complete_ = true;
    // A list that was empty until now gets its cursor on the first row.
    if (current_ < 0 && !isEmpty()) {
        current_ = 0;
        bof_ = eof_ = false;
    }
    notifyDataSetChanged();
}

void ClientDataSet::close() {
    completePending();
    ++generation_;
    opening_ = false;
    if (!active())
        return;
    run(BeforeClose);
    editBuffer_.clear();
    modified_ = false;
    // Rows of pending changes move to kept_ before the store is reset, so log entries keep
    // pointing at live memory.
    keepPendingRows();
    store_.reset(1);
    index_.clear();
    blobs_.clear();
    complete_ = true;
    current_ = -1;
    bof_ = eof_ = true;
    setState(DataSetState::Inactive);
}

// ---- loads that wait

void ClientDataSet::deferLoad(std::function<void()> load) {
    deferredLoad_ = std::move(load);
}

void ClientDataSet::completePending() {
    // deferredLoad_ is cleared before the call, so a load that reaches completePending again
    // (through open or fieldByName) does not run itself twice.
    if (auto load = std::exchange(deferredLoad_, nullptr))
        load();
}

// Whoever needs rows still on their way (the last row, a key not among the rows there) gets them here.
void ClientDataSet::needAllRows() {
    if (!complete_ && supply_)
        supply_->completeNow();
}

// ---- moving

int ClientDataSet::recNo() const {
    // recNo is 1-based; with no current row it is 0.
    return current_ + 1;
}

// A move never waits for a read: rows read elsewhere come in only where their loader hands them over.
void ClientDataSet::readyToMove() {
    // Besides finishing a pending load, this posts a modified edit or cancels an unmodified one
    // before the cursor moves.
    completePending();
    checkActive();
    checkBrowseMode();
}

void ClientDataSet::setRecNo(int recNo) {
    readyToMove();
    // Asking for a row beyond those loaded pulls in the rest first. A number still out of range
    // leaves the cursor where it was but still scrolls.
    if (recNo > recordCount())
        needAllRows();
    if (recNo >= 1 && recNo <= recordCount()) {
        current_ = recNo - 1;
        bof_ = eof_ = false;
    }
    scrolled();
}

void ClientDataSet::first() {
    readyToMove();
    // On an empty list the cursor is -1 with both bof and eof set.
    current_ = isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = isEmpty();
    scrolled();
}

void ClientDataSet::last() {
    readyToMove();
    needAllRows();
    // On an empty list this leaves current_ at -1 with bof set.
    current_ = recordCount() - 1;
    eof_ = true;
    bof_ = isEmpty();
    scrolled();
}

void ClientDataSet::next() {
    readyToMove();
    // At the end of the loaded rows the rest is pulled in before eof is decided. With 10 rows
    // loaded and current_ 9, if 25 rows then stand, the cursor moves to 10.
    if (current_ + 1 >= recordCount())
        needAllRows();
    if (current_ + 1 < recordCount()) {
        ++current_;
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
    scrolled();
}

void ClientDataSet::prior() {
    readyToMove();
    // On the first row the cursor stays put and only bof is set.
    if (current_ > 0) {
        --current_;
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
    scrolled();
}

bool ClientDataSet::locate(const QByteArray& fieldName, const DbValue& value) {
    readyToMove();
    const Field& field = fieldByName(fieldName);
    int row = findRow(field, value);
    // A miss on an incomplete list reads all the rows and searches once more.
    if (row < 0 && !complete_) {
        needAllRows();
        row = findRow(field, value);
    }
    if (row < 0)
        return false;
    current_ = row;
    bof_ = eof_ = false;
    scrolled();
    return true;
}

// A text is compared in the record buffer itself: a search over a long list converts no row.
bool ClientDataSet::holds(const Field& field, const std::uint8_t* record, const DbValue& value,
                          const QByteArray& text) const {
    // A non-null text is compared inside the buffer. Anything else is read as a DbValue and must
    // match in null-ness and in its text, so a null matches only a null.
    if (field.slot().type == FieldType::Text && !value.isNull())
        return RecordCodec::textEquals(field.slot(), record, text);
    const DbValue candidate = RecordCodec::read(field.slot(), record, blobs_);
    return candidate.isNull() == value.isNull() && candidate.toText() == text;
}

int ClientDataSet::findRow(const Field& field, const DbValue& value) const {
    const auto& keys = provider_ ? provider_->keyFields() : QList<QByteArray>();
    // The fast path needs a single key field named like this field (case-insensitive) and a
    // non-null value. Otherwise every row is scanned.
    if (index_.valid() && keys.size() == 1 && !value.isNull() &&
        qstricmp(keys.first().constData(), field.fieldName().constData()) == 0) {
        const std::uint8_t* row = index_.find(RowKey::ofValue(value.toText(), false));
        // The index gives the row pointer, and its position still comes from a linear search over
        // the rows.
        return row ? positionOf(row) : -1;
    }
    return findRow({{&field, value}});
}

int ClientDataSet::findRow(const std::vector<std::pair<const Field*, DbValue>>& key) const {
    std::vector<QByteArray> texts;
    // The value texts are computed once per search rather than once per row.
    for (const auto& part : key)
        texts.push_back(part.second.toText());
    const auto& rows = store_.rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const std::uint8_t* record) {
        for (std::size_t i = 0; i < key.size(); ++i)
            if (!holds(*key[i].first, record, key[i].second, texts[i]))
                return false;
        return true;
    });
    // The first matching row in list order wins.
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void ClientDataSet::findNearest(const QByteArray& fieldName, const QByteArray& key) {
    readyToMove();
    const Field& field = fieldByName(fieldName);
    // This relies on the rows being in ascending byte order of the field. The rest is pulled in
    // when the list is empty or its last loaded value is still below the key.
    if (isEmpty() || field.asBytesAt(recordCount() - 1) < key)
        needAllRows();
    int row = 0;
    while (row < recordCount() && field.asBytesAt(row) < key)
        ++row;
    // The cursor lands on the first row not below the key, or on the last row. With "A","C","E" a
    // key of "D" gives row 2, and "Z" runs to 3, clamped to 2; on an empty list this gives -1.
    current_ = std::min(row, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    scrolled();
}

// ---- editing

void ClientDataSet::beginInsert(int position) {
    completePending();
    checkActive();
    checkBrowseMode();
    run(BeforeInsert);
    // The buffer has one record's size, with every column marked null.
    editBuffer_.assign(layout_.size(), 0);
    for (const auto& column : layout_.columns())
        RecordCodec::setNull(column, editBuffer_.data());
    // The position is kept as given and clamped only at post, since rows may change in the
    // meantime.
    insertPosition_ = position;
    modified_ = false;
    setState(DataSetState::Insert);
    run(AfterInsert);
    run(AfterScroll);
}

void ClientDataSet::insert() {
    // The new row goes before the current row, or at 0 when there is none.
    beginInsert(std::max(current_, 0));
}

void ClientDataSet::append() {
    beginInsert(recordCount());
}

void ClientDataSet::edit() {
    completePending();
    if (isEditing())
        return;
    checkActive();
    // Editing an empty list starts an insert instead.
    if (isEmpty()) {
        insert();
        return;
    }
    run(BeforeEdit);
    const std::uint8_t* row = store_.rows()[std::size_t(current_)];
    // The stored row stays untouched until post copies the buffer back.
    editBuffer_.assign(row, row + layout_.size());
    modified_ = false;
    setState(DataSetState::Edit);
}

void ClientDataSet::checkRequiredFields() const {
    for (const auto& field : fields_)
        if (field->required() && field->isNull())
            throw DbError(
                QStringLiteral("O campo '%1' precisa ter um valor.").arg(QString::fromLatin1(field->fieldName())));
}

void ClientDataSet::storePostedRow() {
    if (state_ == DataSetState::Insert) {
        std::uint8_t* row = store_.allocate();
        std::memcpy(row, editBuffer_.data(), layout_.size());
        auto& rows = store_.rows();
        // A saved position past the end becomes the end. The cursor follows the new row, and the
        // row is logged as an insert.
        insertPosition_ = std::clamp(insertPosition_, 0, recordCount());
        rows.insert(rows.begin() + insertPosition_, row);
        current_ = insertPosition_;
        log_.recordInsert(row);
        index_.add(row);
    } else {
        std::uint8_t* row = store_.rows()[std::size_t(current_)];
        // The modify is logged before the memcpy, so the log captures the server's version. The
        // index entry is removed and re-added because the key may change.
        log_.recordModify(row, layout_.size());
        index_.remove(row);
        std::memcpy(row, editBuffer_.data(), layout_.size());
        index_.add(row);
    }
    // Touching stamps the row's key with a fresh serial, so that a later merge keeps the local
    // version.
    touch(store_.rows()[std::size_t(current_)]);
    bof_ = eof_ = false;
}

void ClientDataSet::post() {
    if (!isEditing())
        return;
    // Sources first push their pending control values into the buffer.
    requestUpdateRecord();
    run(BeforePost);
    // A BeforePost handler may itself have posted or cancelled.
    if (!isEditing())
        return; // the rule ended the edit itself
    try {
        checkRequiredFields();
    } catch (const DbError& error) {
        // OnPostError sees the error before it propagates, and the edit stays open.
        if (OnPostError)
            OnPostError(*this, error);
        throw;
    }
    storePostedRow();
    editBuffer_.clear();
    modified_ = false;
    setState(DataSetState::Browse);
    run(AfterPost);
}

void ClientDataSet::cancel() {
    if (!isEditing())
        return;
    // Cancelling an insert puts the cursor back on the row that was current, hence the
    // after-scroll.
    const bool wasInsert = state_ == DataSetState::Insert;
    editBuffer_.clear();
    modified_ = false;
    setState(DataSetState::Browse);
    run(AfterCancel);
    if (wasInsert)
        run(AfterScroll);
}

void ClientDataSet::deleteRecord() {
    completePending();
    checkActive();
    // Deleting a row that was never posted is only a cancel.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        throw DbError(QStringLiteral("A lista está vazia: a operação não pode ser feita."));
    requestUpdateRecord();
    run(BeforeDelete);
    editBuffer_.clear();
    modified_ = false;
    auto& rows = store_.rows();
    // The log, index and touch all read the row before its pointer leaves the list.
    log_.recordDelete(rows[std::size_t(current_)], layout_.size());
    index_.remove(rows[std::size_t(current_)]);
    touch(rows[std::size_t(current_)]);
    rows.erase(rows.begin() + current_);
    // The cursor keeps its position, or moves to the new last row when the last one was deleted;
    // on an empty list it is -1.
    current_ = std::min(current_, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    setState(DataSetState::Browse);
    run(AfterDelete);
    run(AfterScroll);
}

void ClientDataSet::checkBrowseMode() {
    if (!isEditing())
        return;
    requestUpdateRecord();
    // post may throw (a required field is empty), leaving the edit open.
    if (modified_)
        post();
    else
        cancel();
}

// ---- the server

int ClientDataSet::applyUpdates(int maxErrors) {
    completePending();
    checkActive();
    checkBrowseMode();
    if (!provider_)
        throw DbError(QStringLiteral("A lista não tem de onde ler seus dados."));
    // The provider works on log_ directly; its return value is passed back as is.
    const int refused = provider_->apply(log_, layout_, blobs_, maxErrors);
    // Once the log is empty, the kept rows have nothing left pointing at them.
    if (log_.count() == 0)
        kept_.clear();
    return refused;
}

void ClientDataSet::refresh() {
    completePending();
    checkActive();
    checkBrowseMode();
    if (supply_) {
        // With a supply, the remaining rows are read first and the supply then reads again.
        needAllRows();
        supply_->refreshNow();
        return;
    }
    const int previous = current_;
    // The key is captured before keepPendingRows and fetch replace the rows.
    const auto key = currentKey();
    keepPendingRows();
    fetch();
    const int found = key.empty() ? -1 : findRow(key);
    // The row with the same key wins, else the old position clamped to the new count. For example,
    // row 7 with its key gone among 5 rows gives row 4; an empty list gives -1.
    current_ = isEmpty() ? -1 : found >= 0 ? found : std::clamp(previous, 0, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    notifyDataSetChanged();
}

// The rows of pending changes outlive the list they were posted in, so that closing or re-reading a list
// never drops a change the server has not accepted yet.
void ClientDataSet::keepPendingRows() {
    if (log_.count() == 0)
        return;
    auto kept = std::make_unique<KeptRows>();
    // The whole store and blob pool move to kept_, and fresh empty ones take their place with the
    // loader bound again.
    kept->store = std::move(store_);
    kept->blobs = std::move(blobs_);
    store_ = RecordStore();
    index_.clear();
    blobs_ = BlobPool();
    setBlobLoader();
    for (auto& change : log_.changes())
        if (!change.keptBlobs)
            change.keptBlobs = &kept->blobs;
    kept_.push_back(std::move(kept));
}

const ColumnSlot& ClientDataSet::column(const QByteArray& fieldName) const {
    const int index = layout_.indexOf(fieldName);
    if (index < 0)
        throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name_, QString::fromLatin1(fieldName)));
    return layout_.columns()[std::size_t(index)];
}

void ClientDataSet::dropChange(int index) {
    // at() throws on an index outside the log.
    ChangeLog::Change& change = log_.changes().at(std::size_t(index));
    auto& rows = store_.rows();
    touch(change.row ? change.row : change.original.data());
    // A change whose row lives in kept_ is only removed from the log. The list is restored only
    // for changes whose row it holds.
    if (!change.keptBlobs) {
        if (change.kind == ChangeLog::Kind::Insert) {
            index_.remove(change.row);
            // An insert is undone by taking its row out of the list.
            rows.erase(std::remove(rows.begin(), rows.end(), change.row), rows.end());
        } else if (change.kind == ChangeLog::Kind::Modify) {
            index_.remove(change.row);
            // A modify is undone by copying the original back, and the index entry is redone
            // because the key may differ.
            std::memcpy(change.row, change.original.data(), layout_.size());
            index_.add(change.row);
        } else {
            // A delete is undone by listing a copy of the original at the cursor's position.
            std::uint8_t* row = store_.allocate();
            std::memcpy(row, change.original.data(), layout_.size());
            rows.insert(rows.begin() + std::clamp(current_, 0, recordCount()), row);
            index_.add(row);
        }
    }
    log_.remove(index);
    if (log_.count() == 0)
        kept_.clear();
    // With 0 rows the result is -1; otherwise the cursor is clamped into the list.
    current_ = std::min(std::max(current_, 0), recordCount() - 1);
    bof_ = eof_ = isEmpty();
    notifyDataSetChanged();
}

void ClientDataSet::acceptChange(int index) {
    log_.remove(index);
    if (log_.count() == 0)
        kept_.clear();
}

void ClientDataSet::setChangeValue(int index, const QByteArray& fieldName, const DbValue& value) {
    ChangeLog::Change& change = log_.changes().at(std::size_t(index));
    if (!change.row)
        throw DbError(QStringLiteral("%1: a deleted row cannot be changed").arg(name_));
    // listed means the row is in the current store. Its index entry is redone around the write,
    // since the written field may be part of the key.
    const bool listed = !change.keptBlobs;
    if (listed)
        index_.remove(change.row);
    RecordCodec::write(column(fieldName), change.row, change.keptBlobs ? *change.keptBlobs : blobs_, value);
    if (listed)
        index_.add(change.row);
    notifyDataSetChanged();
}

void ClientDataSet::listPendingRows(const std::function<bool(const ChangeLog::Change&)>& belongs) {
    // Without a key index nothing can be matched, so nothing is listed.
    if (!index_.valid())
        return;
    for (auto& change : log_.changes()) {
        if (!change.keptBlobs || !belongs(change))
            continue;
        // Any server row holding the original's key is removed before the kept version is listed.
        if (!change.original.empty())
            removeRowOfKey(index_.keyOf(change.original.data()));
        if (change.row)
            listKeptRow(change);
    }
    current_ = isEmpty() ? -1 : std::clamp(current_, 0, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    notifyDataSetChanged();
}

// The row is copied into the list's own blocks, its blobs with it; the change follows the copy.
void ClientDataSet::listKeptRow(ChangeLog::Change& change) {
    // A listed row with the same key is replaced.
    removeRowOfKey(index_.keyOf(change.row));
    std::uint8_t* row = store_.allocate();
    std::memcpy(row, change.row, layout_.size());
    for (const ColumnSlot& slot : layout_.columns())
        RecordCodec::write(slot, row, blobs_, RecordCodec::read(slot, change.row, *change.keptBlobs));
    change.row = row;
    change.keptBlobs = nullptr;
    // No order column is passed, so the row goes to the end.
    placeRow(row, nullptr);
}

std::vector<std::pair<const Field*, DbValue>> ClientDataSet::currentKey() const {
    std::vector<std::pair<const Field*, DbValue>> key;
    const std::uint8_t* record = recordAt(current_);
    // With no current row the key is empty, and refresh then falls back to the old position.
    if (!record)
        return key;
    for (const QByteArray& name : provider_->keyFields())
        if (const Field* field = findField(name))
            key.emplace_back(field, RecordCodec::read(field->slot(), record, blobs_));
    return key;
}

// ---- the key index and rows read again

int ClientDataSet::positionOf(const std::uint8_t* row) const {
    const auto& rows = store_.rows();
    const auto found = std::find(rows.begin(), rows.end(), row);
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void ClientDataSet::touch(const std::uint8_t* row) {
    if (index_.valid())
        touched_.insert(index_.keyOf(row), ++serial_);
}

QSet<QByteArray> ClientDataSet::keysHeldByUser() const {
    QSet<QByteArray> held;
    for (const auto& change : log_.changes())
        held.insert(index_.keyOf(change.row ? change.row : change.original.data()));
    if (state_ == DataSetState::Edit)
        if (const std::uint8_t* row = recordAt(current_))
            held.insert(index_.keyOf(row));
    return held;
}

void ClientDataSet::removeRowOfKey(const QByteArray& key) {
    const std::uint8_t* row = index_.find(key);
    if (!row)
        return;
    auto& rows = store_.rows();
    rows.erase(rows.begin() + positionOf(row));
    index_.erase(key);
}

// In the list's order when it has one (a binary search over rows kept in that order), else at the end.
void ClientDataSet::placeRow(std::uint8_t* row, const ColumnSlot* order) {
    auto& rows = store_.rows();
    auto at = rows.end();
    if (order) {
        // lower_bound needs the rows already sorted by this column's text. "B" among "A","C" goes
        // before "C".
        const QByteArray value = RecordCodec::readText(*order, row);
        at =
            std::lower_bound(rows.begin(), rows.end(), value, [order](const std::uint8_t* record, const QByteArray& v) {
                return RecordCodec::readText(*order, record) < v;
            });
    }
    rows.insert(at, row);
    index_.add(row);
}

QList<QByteArray> ClientDataSet::merge(RecordStore fresh, const QList<QByteArray>& goneKeys, std::uint64_t since,
                                       const QByteArray& orderColumn) {
    QList<QByteArray> kept;
    // A merge needs an active list and a key index to match rows, and returns no keys otherwise.
    if (!active() || !index_.valid())
        return kept;
    const QSet<QByteArray> held = keysHeldByUser();
    // A key held by a pending change or by the row under edit, or touched after since, keeps its
    // local version. That key is returned instead of being merged.
    const auto keepsLocal = [&](const QByteArray& key) { return held.contains(key) || touched_.value(key, 0) > since; };
    const int previous = current_;
    const std::uint8_t* before = recordAt(current_);
    const QByteArray keyBefore = before ? index_.keyOf(before) : QByteArray();
    for (const QByteArray& key : goneKeys) {
        if (keepsLocal(key))
            kept << key;
        else
            removeRowOfKey(key);
    }
    // An empty or unknown order column means new rows are appended.
    const int orderIndex = orderColumn.isEmpty() ? -1 : layout_.indexOf(orderColumn);
    const ColumnSlot* order = orderIndex < 0 ? nullptr : &layout_.columns()[std::size_t(orderIndex)];
    for (std::uint8_t* row : fresh.rows()) {
        const QByteArray key = index_.keyOf(row);
        if (keepsLocal(key)) {
            kept << key;
            continue;
        }
        // Any older copy of this key is dropped before the fresh one is placed.
        removeRowOfKey(key);
        // copied into the list's own blocks: a few rows must not hold a block each
        std::uint8_t* own = store_.allocate();
        std::memcpy(own, row, layout_.size());
        placeRow(own, order);
    }
    followCurrentRow(before, keyBefore, previous);
    return kept;
}

// After rows came in: the same component stays current wherever its row now stands; when it is gone, the
// row that took its place becomes current and the list tells it with an after-scroll.
void ClientDataSet::followCurrentRow(const std::uint8_t* before, const QByteArray& keyBefore, int previous) {
    // A current row whose key has left the index counts as gone.
    const std::uint8_t* now = before ? index_.find(keyBefore) : nullptr;
    const int row = now ? positionOf(now) : -1;
    current_ = isEmpty() ? -1 : row >= 0 ? row : std::clamp(previous, 0, rowCount() - 1);
    if (isEmpty())
        bof_ = eof_ = true;
    notifyDataSetChanged();
    // An after-scroll is sent only when a current row existed, is now gone, and another row took
    // its place.
    if (before && row < 0 && current_ >= 0)
        run(AfterScroll);
}

// ---- fields and records

Field* ClientDataSet::findField(const QByteArray& name) {
    completePending();
    // The non-const overloads finish a pending load, then defer to the const ones.
    return std::as_const(*this).findField(name);
}

Field& ClientDataSet::fieldByName(const QByteArray& name) {
    completePending();
    return std::as_const(*this).fieldByName(name);
}

Field* ClientDataSet::findField(const QByteArray& name) const {
    for (const auto& field : fields_)
        if (qstricmp(field->fieldName().constData(), name.constData()) == 0)
            return field.get();
    return nullptr;
}

Field& ClientDataSet::fieldByName(const QByteArray& name) const {
    if (Field* field = findField(name))
        return *field;
    throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name_, QString::fromLatin1(name)));
}

DbValue ClientDataSet::changeValue(const ChangeLog::Change& change, const QByteArray& fieldName) const {
    // A delete has no row, so its original is read.
    const std::uint8_t* record = change.row ? change.row : change.original.data();
    return RecordCodec::read(column(fieldName), record, change.keptBlobs ? *change.keptBlobs : blobs_);
}

const std::uint8_t* ClientDataSet::activeRecord() const {
    // While editing, readers see the edit buffer rather than the stored row.
    if (editing())
        return editBuffer_.data();
    return recordAt(current_);
}

const std::uint8_t* ClientDataSet::recordAt(int row) const {
    // Out-of-range rows, -1 included, give null.
    if (row < 0 || row >= rowCount())
        return nullptr;
    return store_.rows()[std::size_t(row)];
}

std::uint8_t* ClientDataSet::writableRecord() {
    if (!isEditing())
        throw DbError(QStringLiteral("O registro não está sendo alterado nem incluído."));
    return editBuffer_.data();
}

void ClientDataSet::fieldChanged(const Field& field) {
    modified_ = true;
    // Iterating over a copy lets a handler attach or detach sources without invalidating the loop.
    for (DataSource* source : std::vector<DataSource*>(sources_))
        emit source->fieldChanged(field.index());
}

// ---- data sources

void ClientDataSet::attachSource(DataSource* source) {
    sources_.push_back(source);
}

void ClientDataSet::detachSource(DataSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void ClientDataSet::setState(DataSetState state) {
    // stateChanged is sent only on a real change, while dataSetChanged is sent every time.
    const bool changed = state_ != state;
    state_ = state;
    if (changed)
        for (DataSource* source : std::vector<DataSource*>(sources_))
            emit source->stateChanged();
    notifyDataSetChanged();
}

void ClientDataSet::scrolled() {
    notifyDataSetChanged();
    run(AfterScroll);
}

void ClientDataSet::notifyDataSetChanged() {
    for (DataSource* source : std::vector<DataSource*>(sources_))
        emit source->dataSetChanged();
}

void ClientDataSet::requestUpdateRecord() {
    for (DataSource* source : std::vector<DataSource*>(sources_))
        emit source->updateRecordRequested();
}
