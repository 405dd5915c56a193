/*
 * Wraps an open result set. fetch reads each row straight into a caller's record buffer, then
 * swaps each non-null blob id for the index of its contents in a BlobPool. Both fetch and close
 * check for a lost attachment before calling the server. The destructor closes quietly and
 * releases the handle.
 */
#include "platform/db/Cursor.h"

#include "platform/db/BlobIo.h"
#include "platform/db/FirebirdApi.h"
#include "platform/db/ParameterMessage.h"
#include "platform/db/RecordCodec.h"
#include "platform/db/ServerCall.h"
#include "platform/db/Transaction.h"

#include <cstring>

using namespace Firebird;

Cursor::Cursor(IResultSet* resultSet, const RecordLayout& layout, Transaction& transaction,
               std::unique_ptr<ParameterMessage> parameters)
    : resultSet_(resultSet), layout_(layout), transaction_(transaction), parameters_(std::move(parameters)) {
    // The blob columns are collected once, so a fetch without blobs skips the per-row scan.
    for (const auto& column : layout_.columns())
        if (column.type == FieldType::Blob)
            blobColumns_.push_back(column);
}

Cursor::~Cursor() {
    try {
        close();
    } catch (const DbError&) {
        // a cursor of a lost attachment cannot be closed; its handle is released below
    }
    FirebirdApi::release(resultSet_);
}

bool Cursor::fetch(std::uint8_t* record, BlobPool* blobs) {
    if (transaction_.attachmentLost())
        throw DbError::connectionLost();
    const int result = ServerCall::run(
        transaction_.connection(), [&](ThrowStatusWrapper* status) { return resultSet_->fetchNext(status, record); });
    // Any result other than RESULT_OK ends the rows.
    if (result != IStatus::RESULT_OK)
        return false;
    if (blobs && !blobColumns_.empty())
        loadBlobs(record, *blobs);
    return true;
}

void Cursor::loadBlobs(std::uint8_t* record, BlobPool& blobs) {
    for (const auto& column : blobColumns_) {
        if (RecordCodec::isNull(column, record))
            continue;
        ISC_QUAD id;
        std::memcpy(&id, record + column.offset, sizeof id);
        // The blob's id in the record is replaced by its index in the pool, so the record no
        // longer refers to the server.
        RecordCodec::setBlobIndex(column, record, blobs.add(BlobIo::read(transaction_, id)));
    }
}

void Cursor::close() {
    if (!resultSet_)
        return;
    if (transaction_.attachmentLost())
        throw DbError::connectionLost();
    ServerCall::run(transaction_.connection(), [this](ThrowStatusWrapper* status) { resultSet_->close(status); });
    // Clearing the pointer makes a second close, such as the one in the destructor, do nothing.
    resultSet_ = nullptr; // close releases the handle
}
