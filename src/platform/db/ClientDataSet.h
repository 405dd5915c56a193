#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/ChangeLog.h"
#include "platform/db/DataSetState.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDef.h"
#include "platform/db/RecordLayout.h"
#include "platform/db/RecordStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class BackgroundFetch;
class DataSource;
class Provider;

// Rows in memory with a change log: every row of the provider's statement is fetched at open, edits are
// posted to memory and logged, and the log goes to the server when ApplyUpdates runs.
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

    // Events, run inside the operation that raises them.
    Event AfterOpen, BeforeClose, BeforeInsert, AfterInsert, BeforeEdit, BeforePost, AfterPost, AfterCancel,
        BeforeDelete, AfterDelete, AfterScroll;
    ErrorEvent OnPostError, OnFetchError;

    bool active() const {
        settle();
        return state_ != DataSetState::Inactive;
    }
    DataSetState state() const {
        settle();
        return state_;
    }
    bool isEditing() const {
        settle();
        return editing();
    }
    void open();
    // Changes the server has not accepted yet survive closing and opening again, for the next apply.
    // Opens with the statement prepared and the fields built at once, and the rows fetched on an attachment
    // and a thread of their own meanwhile: the list becomes active when they are complete, and whoever uses
    // it sooner waits for them. An error of the statement is raised here; one of the fetch goes to
    // OnFetchError, or is raised by the next use of the list.
    void openInBackground();
    void close();
    // While an open in the background waits for its rows; controls then show nothing yet rather than wait.
    bool isOpening() const { return opening_; }

    // A load to run before the rows are next used (read, moved, changed or closed): a list that follows
    // another list's current row can wait until that row stops moving, while whoever uses it meanwhile still
    // finds it current. A later load replaces one not yet run.
    void deferLoad(std::function<void()> load);
    // Runs now what waits for the rows' next use: a deferred load, the end of an open in the background.
    void completePending() { settle(); }

    int recordCount() const {
        settle();
        return rowCount();
    }
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const; // 1-based; 0 without a current row
    void setRecNo(int recNo);
    bool bof() const {
        settle();
        return bof_;
    }
    bool eof() const {
        settle();
        return eof_;
    }
    void first();
    void last();
    void next();
    void prior();
    // Makes current the first row whose field equals the value (text compared exactly).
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
    // accepted stay pending for the next apply; they leave the list until stored.
    void refresh();
    // Re-reads the rows on an attachment and a thread of their own while the list goes on with the rows it
    // has, and swaps them in when complete, on the same current row by key (a row deleted meanwhile gives its
    // place to the one that follows, with an after-scroll). The swap waits while a row is edited or inserted
    // and is dropped when changes are in the log (their apply re-reads); a later re-read or a refresh
    // replaces one still running, and an apply drops it (the rows it reads lack what the apply stores). The
    // next move through the rows (or delete) waits for it, so that nobody moves through the order of before.
    void refreshInBackground();
    bool refreshing() const { return background_ && !opening_; }
    // Blocks until a re-read running in the background is swapped in, or kept for after the edit.
    void waitForRefresh();
    int changeCount() const {
        settle();
        return log_.count();
    }
    const ChangeLog& changeLog() const {
        settle();
        return log_;
    }
    // A field's value in a logged change: the row as it is now, or as the server had it for a delete.
    DbValue changeValue(const ChangeLog::Change& change, const QByteArray& fieldName) const;
    // Gives up a logged change: the row in the list goes back to what the server had.
    void dropChange(int index);
    // Sets a field of a logged insert or edit, as the next apply will send it.
    void setChangeValue(int index, const QByteArray& fieldName, const DbValue& value);

    int fieldCount() const {
        settle();
        return int(fields_.size());
    }
    Field& field(int index) {
        settle();
        return *fields_.at(std::size_t(index));
    }
    Field* findField(const QByteArray& name) const;
    Field& fieldByName(const QByteArray& name) const;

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
    // Runs what waits to run before the rows are used. The dataset is never const itself: only its readers
    // see it so, and they too must find it current.
    void settle() const {
        if (pending_)
            const_cast<ClientDataSet*>(this)->settlePending();
    }
    void settlePending();
    void startBackgroundFetch();
    void backgroundFetchCompleted();
    void finishBackgroundOpen();
    BackgroundFetch* takeBackgroundFetch();
    void discardBackgroundFetch();
    void opened();
    void fetch();
    void keepPendingRows();
    const ColumnSlot& column(const QByteArray& fieldName) const;
    bool holds(const Field& field, const std::uint8_t* record, const DbValue& value, const QByteArray& text) const;
    int findRow(const Field& field, const DbValue& value) const; // -1 when no row holds the value
    int findRow(const std::vector<std::pair<const Field*, DbValue>>& key) const;
    std::vector<std::pair<const Field*, DbValue>> currentKey() const;
    void swapInRereadRows();
    void swapWaitingRows();
    void readyToMove();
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
    bool pending_ = false;
    std::unique_ptr<BackgroundFetch> background_;
    bool opening_ = false;   // the background fetch is the open's
    bool swapWaits_ = false; // a re-read is complete and waits for the edit to end
};
