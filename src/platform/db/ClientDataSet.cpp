#include "platform/db/ClientDataSet.h"

#include "platform/db/BackgroundFetch.h"
#include "platform/db/BlobIo.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/OperationAborted.h"
#include "platform/db/Provider.h"
#include "platform/db/RecordCodec.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cstring>

ClientDataSet::ClientDataSet(const QString& name) : name_(name) {}

ClientDataSet::~ClientDataSet() {
    background_.reset();
    for (DataSource* source : sources_)
        source->releaseDataSet();
}

void ClientDataSet::run(const Event& event) {
    if (event)
        event(*this);
}

void ClientDataSet::checkActive() const {
    if (!active())
        throw DbError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---- opening and closing

void ClientDataSet::fetch() {
    if (!provider_)
        throw DbError(QStringLiteral("Missing data provider or data packet"));
    layout_ = provider_->dataSet().fetchAll(defs_, store_, blobs_);
    blobs_.setLoader([this](const std::uint8_t* id, const std::uint8_t* record) { return loadBlob(id, record); });
}

// A blob is read when first used, by its id; should the server have dropped that version since the list was
// read (another workstation changed or deleted the row), the row's blob is read again by its key.
QByteArray ClientDataSet::loadBlob(const std::uint8_t* id, const std::uint8_t* record) {
    Connection& connection = provider_->dataSet().connection();
    try {
        auto transaction = connection.startTransaction();
        ISC_QUAD quad;
        std::memcpy(&quad, id, sizeof quad);
        QByteArray bytes = BlobIo::read(*transaction, quad);
        transaction->commit();
        return bytes;
    } catch (const DbError& error) {
        if (error.isConnectionLost() || provider_->keyFields().isEmpty())
            throw;
    }
    const auto offset = unsigned(id - record);
    const auto column = std::find_if(layout_.columns().begin(), layout_.columns().end(),
                                     [offset](const ColumnSlot& slot) { return slot.offset == offset; });
    QByteArrayList conditions;
    std::vector<DbValue> keys;
    for (const QByteArray& key : provider_->keyFields()) {
        conditions << key + " = ?";
        keys.push_back(RecordCodec::read(layout_.columns()[std::size_t(layout_.indexOf(key))], record, blobs_));
    }
    SqlQuery row(name_, connection);
    row.setSql("select " + column->name + " from " + provider_->tableName() + " where " + conditions.join(" and "),
               keys);
    row.open();
    return row.isEmpty() ? QByteArray() : row.fieldByName(column->name).asBytes();
}

void ClientDataSet::buildFields() {
    fields_.clear();
    if (defs_.empty()) {
        for (std::size_t i = 0; i < layout_.columns().size(); ++i) {
            const ColumnSlot& column = layout_.columns()[i];
            FieldDef def{column.name, column.type, int(column.capacity), column.scale, false, {}, {}};
            fields_.push_back(std::make_unique<Field>(*this, def, int(i), int(i)));
        }
        return;
    }
    for (std::size_t i = 0; i < defs_.size(); ++i) {
        const int column = layout_.indexOf(defs_[i].name);
        if (column < 0)
            throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name_, QString::fromLatin1(defs_[i].name)));
        fields_.push_back(std::make_unique<Field>(*this, defs_[i], int(i), column));
    }
}

void ClientDataSet::open() {
    if (active())
        return;
    fetch();
    buildFields();
    opened();
}

void ClientDataSet::opened() {
    current_ = isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = isEmpty();
    setState(DataSetState::Browse);
    run(AfterOpen);
    if (!isEmpty())
        run(AfterScroll);
}

void ClientDataSet::openInBackground() {
    if (active() || opening_)
        return;
    if (!provider_)
        throw DbError(QStringLiteral("Missing data provider or data packet"));
    layout_ = provider_->dataSet().layout(defs_);
    buildFields();
    opening_ = true;
    pending_ = true;
    startBackgroundFetch();
}

void ClientDataSet::startBackgroundFetch() {
    SqlDataSet& statement = provider_->dataSet();
    background_ =
        std::make_unique<BackgroundFetch>(statement.connection(), statement.commandText(), statement.params(), layout_);
    background_->onCompleted = [this] { backgroundFetchCompleted(); };
    background_->start();
}

// On the event loop, once the fetch has ended and nobody has waited for it yet. A failed open without
// OnFetchError is left for the next use of the list to raise.
void ClientDataSet::backgroundFetchCompleted() {
    if (!opening_) {
        swapInRereadRows();
        return;
    }
    if (!background_->failed() || OnFetchError) {
        try {
            finishBackgroundOpen();
        } catch (const OperationAborted&) {
            // reported by OnFetchError
        }
    }
}

void ClientDataSet::finishBackgroundOpen() {
    BackgroundFetch* fetch = takeBackgroundFetch();
    opening_ = false;
    pending_ = bool(deferredLoad_);
    try {
        store_ = fetch->takeRows();
    } catch (const std::exception& error) {
        if (!OnFetchError)
            throw;
        OnFetchError(*this, error);
        throw OperationAborted();
    }
    blobs_.clear();
    blobs_.setLoader([this](const std::uint8_t* id, const std::uint8_t* record) { return loadBlob(id, record); });
    opened();
}

// The ended fetch, let go: deleted once back in the event loop (its completion may be what runs this), and
// telling nobody any more.
BackgroundFetch* ClientDataSet::takeBackgroundFetch() {
    BackgroundFetch* fetch = background_.release();
    fetch->onCompleted = nullptr;
    fetch->deleteLater();
    return fetch;
}

void ClientDataSet::discardBackgroundFetch() {
    background_.reset();
    opening_ = false;
    pending_ = bool(deferredLoad_);
}

void ClientDataSet::close() {
    if (opening_) {
        discardBackgroundFetch();
        return;
    }
    if (!active())
        return;
    background_.reset();
    swapWaits_ = false;
    run(BeforeClose);
    editBuffer_.clear();
    modified_ = false;
    keepPendingRows();
    store_.reset(1);
    blobs_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    setState(DataSetState::Inactive);
}

// ---- loads that wait

void ClientDataSet::deferLoad(std::function<void()> load) {
    deferredLoad_ = std::move(load);
    pending_ = bool(deferredLoad_);
}

void ClientDataSet::settlePending() {
    pending_ = false;
    if (opening_) {
        background_->wait();
        finishBackgroundOpen();
    }
    if (auto load = std::exchange(deferredLoad_, nullptr))
        load();
}

// ---- moving

int ClientDataSet::recNo() const {
    settle();
    return current_ + 1;
}

// A move takes in the re-read running in the background first: the user moves through the rows the server
// holds now, never through the order the list had before its last save.
void ClientDataSet::readyToMove() {
    checkActive();
    checkBrowseMode();
    waitForRefresh();
}

void ClientDataSet::setRecNo(int recNo) {
    readyToMove();
    if (recNo >= 1 && recNo <= recordCount()) {
        current_ = recNo - 1;
        bof_ = eof_ = false;
    }
    scrolled();
}

void ClientDataSet::first() {
    readyToMove();
    current_ = isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = isEmpty();
    scrolled();
}

void ClientDataSet::last() {
    readyToMove();
    current_ = recordCount() - 1;
    eof_ = true;
    bof_ = isEmpty();
    scrolled();
}

void ClientDataSet::next() {
    readyToMove();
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
    const int row = findRow(fieldByName(fieldName), value);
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
    if (field.slot().type == FieldType::Text && !value.isNull())
        return RecordCodec::textEquals(field.slot(), record, text);
    const DbValue candidate = RecordCodec::read(field.slot(), record, blobs_);
    return candidate.isNull() == value.isNull() && candidate.toText() == text;
}

int ClientDataSet::findRow(const Field& field, const DbValue& value) const {
    return findRow({{&field, value}});
}

int ClientDataSet::findRow(const std::vector<std::pair<const Field*, DbValue>>& key) const {
    std::vector<QByteArray> texts;
    for (const auto& part : key)
        texts.push_back(part.second.toText());
    const auto& rows = store_.rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const std::uint8_t* record) {
        for (std::size_t i = 0; i < key.size(); ++i)
            if (!holds(*key[i].first, record, key[i].second, texts[i]))
                return false;
        return true;
    });
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void ClientDataSet::findNearest(const QByteArray& fieldName, const QByteArray& key) {
    readyToMove();
    const Field& field = fieldByName(fieldName);
    int row = 0;
    while (row < recordCount() && field.asBytesAt(row) < key)
        ++row;
    current_ = std::min(row, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    scrolled();
}

// ---- editing

void ClientDataSet::beginInsert(int position) {
    checkActive();
    checkBrowseMode();
    run(BeforeInsert);
    editBuffer_.assign(layout_.size(), 0);
    for (const auto& column : layout_.columns())
        RecordCodec::setNull(column, editBuffer_.data());
    insertPosition_ = position;
    modified_ = false;
    setState(DataSetState::Insert);
    run(AfterInsert);
    run(AfterScroll);
}

void ClientDataSet::insert() {
    beginInsert(std::max(current_, 0));
}

void ClientDataSet::append() {
    beginInsert(recordCount());
}

void ClientDataSet::edit() {
    if (isEditing())
        return;
    checkActive();
    if (isEmpty()) {
        insert();
        return;
    }
    run(BeforeEdit);
    const std::uint8_t* row = store_.rows()[std::size_t(current_)];
    editBuffer_.assign(row, row + layout_.size());
    modified_ = false;
    setState(DataSetState::Edit);
}

void ClientDataSet::checkRequiredFields() const {
    for (const auto& field : fields_)
        if (field->required() && field->isNull())
            throw DbError(QStringLiteral("Field '%1' must have a value").arg(QString::fromLatin1(field->fieldName())));
}

void ClientDataSet::storePostedRow() {
    if (state_ == DataSetState::Insert) {
        std::uint8_t* row = store_.allocate();
        std::memcpy(row, editBuffer_.data(), layout_.size());
        auto& rows = store_.rows();
        insertPosition_ = std::clamp(insertPosition_, 0, recordCount());
        rows.insert(rows.begin() + insertPosition_, row);
        current_ = insertPosition_;
        log_.recordInsert(row);
    } else {
        std::uint8_t* row = store_.rows()[std::size_t(current_)];
        log_.recordModify(row, layout_.size());
        std::memcpy(row, editBuffer_.data(), layout_.size());
    }
    bof_ = eof_ = false;
}

void ClientDataSet::post() {
    if (!isEditing())
        return;
    requestUpdateRecord();
    run(BeforePost);
    if (!isEditing())
        return; // the rule ended the edit itself
    try {
        checkRequiredFields();
    } catch (const DbError& error) {
        if (OnPostError)
            OnPostError(*this, error);
        throw;
    }
    storePostedRow();
    editBuffer_.clear();
    modified_ = false;
    setState(DataSetState::Browse);
    run(AfterPost);
    swapWaitingRows();
}

void ClientDataSet::cancel() {
    if (!isEditing())
        return;
    const bool wasInsert = state_ == DataSetState::Insert;
    editBuffer_.clear();
    modified_ = false;
    setState(DataSetState::Browse);
    run(AfterCancel);
    if (wasInsert)
        run(AfterScroll);
    swapWaitingRows();
}

void ClientDataSet::deleteRecord() {
    checkActive();
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    waitForRefresh();
    if (isEmpty())
        throw DbError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    requestUpdateRecord();
    run(BeforeDelete);
    editBuffer_.clear();
    modified_ = false;
    auto& rows = store_.rows();
    log_.recordDelete(rows[std::size_t(current_)], layout_.size());
    rows.erase(rows.begin() + current_);
    current_ = std::min(current_, recordCount() - 1);
    bof_ = eof_ = isEmpty();
    setState(DataSetState::Browse);
    run(AfterDelete);
    run(AfterScroll);
    swapWaitingRows();
}

void ClientDataSet::checkBrowseMode() {
    if (!isEditing())
        return;
    requestUpdateRecord();
    if (modified_)
        post();
    else
        cancel();
}

// ---- the server

int ClientDataSet::applyUpdates(int maxErrors) {
    checkActive();
    background_.reset(); // rows read before this apply lack what it stores
    swapWaits_ = false;
    checkBrowseMode();
    if (!provider_)
        throw DbError(QStringLiteral("Missing data provider or data packet"));
    const int refused = provider_->apply(log_, layout_, blobs_, maxErrors);
    if (log_.count() == 0)
        kept_.clear();
    return refused;
}

void ClientDataSet::refresh() {
    checkActive();
    checkBrowseMode();
    background_.reset(); // a re-read still running would bring older rows
    swapWaits_ = false;
    const int previous = current_;
    const auto key = currentKey();
    keepPendingRows();
    fetch();
    const int found = key.empty() ? -1 : findRow(key);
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
    kept->store = std::move(store_);
    kept->blobs = std::move(blobs_);
    store_ = RecordStore();
    blobs_ = BlobPool();
    blobs_.setLoader([this](const std::uint8_t* id, const std::uint8_t* record) { return loadBlob(id, record); });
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
    ChangeLog::Change& change = log_.changes().at(std::size_t(index));
    auto& rows = store_.rows();
    if (!change.keptBlobs) {
        if (change.kind == ChangeLog::Kind::Insert) {
            rows.erase(std::remove(rows.begin(), rows.end(), change.row), rows.end());
        } else if (change.kind == ChangeLog::Kind::Modify) {
            std::memcpy(change.row, change.original.data(), layout_.size());
        } else {
            std::uint8_t* row = store_.allocate();
            std::memcpy(row, change.original.data(), layout_.size());
            rows.insert(rows.begin() + std::clamp(current_, 0, recordCount()), row);
        }
    }
    log_.remove(index);
    if (log_.count() == 0)
        kept_.clear();
    current_ = std::min(std::max(current_, 0), recordCount() - 1);
    bof_ = eof_ = isEmpty();
    notifyDataSetChanged();
}

void ClientDataSet::setChangeValue(int index, const QByteArray& fieldName, const DbValue& value) {
    ChangeLog::Change& change = log_.changes().at(std::size_t(index));
    if (!change.row)
        throw DbError(QStringLiteral("%1: a deleted row cannot be changed").arg(name_));
    RecordCodec::write(column(fieldName), change.row, change.keptBlobs ? *change.keptBlobs : blobs_, value);
    notifyDataSetChanged();
}

void ClientDataSet::refreshInBackground() {
    checkActive();
    if (!provider_)
        throw DbError(QStringLiteral("Missing data provider or data packet"));
    background_.reset();
    swapWaits_ = false;
    startBackgroundFetch();
}

void ClientDataSet::waitForRefresh() {
    if (!refreshing() || swapWaits_)
        return;
    background_->wait();
    swapInRereadRows();
}

std::vector<std::pair<const Field*, DbValue>> ClientDataSet::currentKey() const {
    std::vector<std::pair<const Field*, DbValue>> key;
    const std::uint8_t* record = recordAt(current_);
    if (!record)
        return key;
    for (const QByteArray& name : provider_->keyFields())
        if (const Field* field = findField(name))
            key.emplace_back(field, RecordCodec::read(field->slot(), record, blobs_));
    return key;
}

// The re-read rows take the place of the rows in memory, unless an edit is under way (they wait for its end)
// or changes are logged (the rows read lack them; the apply that sends them reads again). A failed re-read
// leaves the rows as they were.
void ClientDataSet::swapInRereadRows() {
    if (editing()) {
        swapWaits_ = true;
        return;
    }
    swapWaits_ = false;
    BackgroundFetch* fetch = takeBackgroundFetch();
    if (fetch->failed() || log_.count() > 0)
        return;
    const auto key = currentKey();
    const int previous = current_;
    store_ = fetch->takeRows();
    blobs_.clear();
    const int row = key.empty() ? -1 : findRow(key);
    current_ = isEmpty() ? -1 : row >= 0 ? row : std::clamp(previous, 0, rowCount() - 1);
    bof_ = eof_ = isEmpty();
    notifyDataSetChanged();
    if (row < 0 && !key.empty() && current_ >= 0)
        run(AfterScroll);
}

void ClientDataSet::swapWaitingRows() {
    if (swapWaits_ && refreshing())
        swapInRereadRows();
}

// ---- fields and records

Field* ClientDataSet::findField(const QByteArray& name) const {
    settle();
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
    const std::uint8_t* record = change.row ? change.row : change.original.data();
    return RecordCodec::read(column(fieldName), record, change.keptBlobs ? *change.keptBlobs : blobs_);
}

const std::uint8_t* ClientDataSet::activeRecord() const {
    if (editing())
        return editBuffer_.data();
    return recordAt(current_);
}

const std::uint8_t* ClientDataSet::recordAt(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return store_.rows()[std::size_t(row)];
}

std::uint8_t* ClientDataSet::writableRecord() {
    if (!isEditing())
        throw DbError(QStringLiteral("Dataset not in edit or insert mode"));
    return editBuffer_.data();
}

void ClientDataSet::fieldChanged(const Field& field) {
    modified_ = true;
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
