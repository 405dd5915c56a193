#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/ChangeLog.h"
#include "platform/db/DataSetState.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDef.h"
#include "platform/db/RecordLayout.h"
#include "platform/db/RecordStore.h"
#include "platform/db/RowIndex.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class DataSource;
class Provider;
class RowSupply;

// Rows in memory with a change log: every row of the provider's statement is fetched at open, edits are
// posted to memory and logged, and the log goes to the server when ApplyUpdates runs. Reading it does no
// work: rows read elsewhere (a loader's) come in only where the loader hands them over.
class ClientDataSet {
public:
    using Event = std::function<void(ClientDataSet&)>;
    using ErrorEvent = std::function<void(ClientDataSet&, const std::exception&)>;

    explicit ClientDataSet(const QString& name = {});
    ~ClientDataSet();
    ClientDataSet(const ClientDataSet&) = delete;
    ClientDataSet& operator=(const ClientDataSet&) = delete;

    const QString& name() const { return name_; }
    void setProvider(Provider* provider) { provider_ = provider; }
    Provider* provider() const { return provider_; }
    // Persistent fields, in their order; without them the fields follow the statement's columns.
    void setFieldDefs(std::vector<FieldDef> defs) { defs_ = std::move(defs); }
    const std::vector<FieldDef>& fieldDefs() const { return defs_; }

    // Events, run inside the operation that raises them.
    Event AfterOpen, BeforeClose, BeforeInsert, AfterInsert, BeforeEdit, BeforePost, AfterPost, AfterCancel,
        BeforeDelete, AfterDelete, AfterScroll;
    ErrorEvent OnPostError, OnFetchError;

    bool active() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }
    bool isEditing() const { return editing(); }
    // With a row supply (a loader), the rows are read through it.
    void open();
    void close();
    // Prepared by a loader whose first rows have not arrived yet; controls then show nothing yet.
    bool isOpening() const { return opening_; }

    // A load to run before the rows are next used (moved, changed, closed, or a field looked up through a
    // list that is not const): a list that follows another list's current row can wait until that row stops
    // moving, while whoever uses it meanwhile still finds it current. A later load replaces one not yet run.
    void deferLoad(std::function<void()> load);
    // Runs a deferred load now.
    void completePending();

    // For a loader that reads the rows itself. It answers for the rows while it is set: a refresh, and
    // whoever needs rows still on their way, ask it.
    void setRowSupply(RowSupply* supply) { supply_ = supply; }
    // The layout of the loader's statement (it may carry columns no field shows) and the fields on it.
    void prepare(const RecordLayout& layout);
    // Becomes active on these rows; `complete` false when more follow (appendRows).
    void openWith(RecordStore rows, bool complete);
    // The rest of the rows; a row whose key the list already holds stays as the list has it.
    void appendRows(RecordStore rows);
    // Brings in rows read again (new ones, or changed since) and drops the rows of keys gone from the server,
    // by key, without moving the user off the current component. Rows the user changed after the serial
    // `since`, holds in the change log or is editing stay as they are: their keys are returned. New rows take
    // their place in the order of `orderColumn`, when given.
    QList<QByteArray> merge(RecordStore rows, const QList<QByteArray>& goneKeys, std::uint64_t since,
                            const QByteArray& orderColumn);
    bool rowsComplete() const { return complete_; }
    // Grows with every change posted, deleted or dropped here.
    std::uint64_t changeSerial() const { return serial_; }
    // Grows with every close: a read started before belongs to a list that is gone.
    int generation() const { return generation_; }

    int recordCount() const { return rowCount(); }
    bool isEmpty() const { return rowCount() == 0; }
    // The same, running a deferred load first.
    int recordCount() {
        completePending();
        return rowCount();
    }
    bool isEmpty() { return recordCount() == 0; }
    int recNo() const; // 1-based; 0 without a current row
    void setRecNo(int recNo);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    // Makes current the first row whose field equals the value (text compared exactly); by the key index
    // when the field is the write-back key.
    bool locate(const QByteArray& fieldName, const DbValue& value);
    // On a list sorted by the field: the first row whose text is not below the key, else the last row.
    void findNearest(const QByteArray& fieldName, const QByteArray& key);

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    bool modified() const { return modified_; }
    // Where a row being inserted will stand once posted (0-based).
    int insertPosition() const { return insertPosition_; }
    // Posts a changed row being edited or inserted, cancels an unchanged one.
    void checkBrowseMode();

    int applyUpdates(int maxErrors);
    // Reads the rows again and keeps the current row by its key (else its row number). Changes not yet
    // accepted stay pending for the next apply; they leave the list until stored. With a row supply, it
    // brings in what changed on the server instead.
    void refresh();
    int changeCount() const { return log_.count(); }
    const ChangeLog& changeLog() const { return log_; }
    // A field's value in a logged change: the row as it is now, or as the server had it for a delete.
    DbValue changeValue(const ChangeLog::Change& change, const QByteArray& fieldName) const;
    // Gives up a logged change: the row in the list goes back to what the server had.
    void dropChange(int index);
    // Takes a logged change as stored after all (its commit reached the server though the answer did not).
    void acceptChange(int index);
    // Sets a field of a logged insert or edit, as the next apply will send it.
    void setChangeValue(int index, const QByteArray& fieldName, const DbValue& value);
    // Puts back into the list just read the pending changes it holds (belongs tells which): an insert or edit
    // shows as it will be sent, in place of the server's row of its key, and a delete hides the server's row.
    void listPendingRows(const std::function<bool(const ChangeLog::Change&)>& belongs);

    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index) {
        completePending();
        return *fields_.at(std::size_t(index));
    }
    Field* findField(const QByteArray& name) const;
    Field& fieldByName(const QByteArray& name) const;
    // The same, running a deferred load first.
    Field* findField(const QByteArray& name);
    Field& fieldByName(const QByteArray& name);

    // Memory the rows hold, blobs included.
    std::size_t bytesHeld() const { return store_.bytesHeld() + blobs_.byteCount(); }

    // For fields, grids and the provider.
    const RecordLayout& layout() const { return layout_; }
    BlobPool& blobs() { return blobs_; }
    const std::uint8_t* activeRecord() const;
    const std::uint8_t* recordAt(int row) const;
    std::uint8_t* writableRecord();
    void fieldChanged(const Field& field);
    void attachSource(DataSource* source);
    void detachSource(DataSource* source);

private:
    int rowCount() const { return int(store_.rows().size()); }
    bool editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    void setBlobLoader();
    void opened();
    void fetch();
    void keepPendingRows();
    void listKeptRow(ChangeLog::Change& change);
    void needAllRows();
    int positionOf(const std::uint8_t* row) const; // -1 when not in the list
    void touch(const std::uint8_t* row);
    QSet<QByteArray> keysHeldByUser() const;
    void removeRowOfKey(const QByteArray& key);
    void placeRow(std::uint8_t* row, const ColumnSlot* order);
    const ColumnSlot& column(const QByteArray& fieldName) const;
    bool holds(const Field& field, const std::uint8_t* record, const DbValue& value, const QByteArray& text) const;
    int findRow(const Field& field, const DbValue& value) const; // -1 when no row holds the value
    int findRow(const std::vector<std::pair<const Field*, DbValue>>& key) const;
    std::vector<std::pair<const Field*, DbValue>> currentKey() const;
    void readyToMove();
    void followCurrentRow(const std::uint8_t* before, const QByteArray& keyBefore, int previous);
    QByteArray loadBlob(const std::uint8_t* id, const std::uint8_t* record);
    void buildFields();
    void beginInsert(int position);
    void checkActive() const;
    void checkRequiredFields() const;
    void storePostedRow();
    void setState(DataSetState state);
    void scrolled();
    void notifyDataSetChanged();
    void requestUpdateRecord();
    void run(const Event& event);

    QString name_;
    Provider* provider_ = nullptr;
    std::vector<FieldDef> defs_;
    std::vector<std::unique_ptr<Field>> fields_;
    RecordLayout layout_;
    RecordStore store_;
    BlobPool blobs_;
    ChangeLog log_;
    // Rows and blobs of a list closed or re-read while some of its changes were pending: kept for them.
    struct KeptRows {
        RecordStore store;
        BlobPool blobs;
    };
    std::vector<std::unique_ptr<KeptRows>> kept_;
    DataSetState state_ = DataSetState::Inactive;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<std::uint8_t> editBuffer_;
    int insertPosition_ = 0;
    bool modified_ = false;
    std::vector<DataSource*> sources_;
    std::function<void()> deferredLoad_;
    RowSupply* supply_ = nullptr;
    bool opening_ = false; // prepared, the first rows not handed over yet
    bool complete_ = true;
    RowIndex index_;
    // Keys the user changed here, with the serial of the change: a read that began before must not undo it.
    QHash<QByteArray, std::uint64_t> touched_;
    std::uint64_t serial_ = 0;
    int generation_ = 0;
};
