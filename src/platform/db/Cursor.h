#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/RecordLayout.h"

#include <cstdint>
#include <memory>

namespace Firebird {
class IResultSet;
}

class ParameterMessage;
class Transaction;

// An open result of a statement, fetched row by row straight into record buffers of its layout.
class Cursor {
public:
    Cursor(Firebird::IResultSet* resultSet, const RecordLayout& layout, Transaction& transaction,
           std::unique_ptr<ParameterMessage> parameters);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Fills the record with the next row; false at the end. Blob contents go into the pool (when given)
    // and the record keeps their indexes.
    bool fetch(std::uint8_t* record, BlobPool* blobs);
    void close();

private:
    void loadBlobs(std::uint8_t* record, BlobPool& blobs);

    Firebird::IResultSet* resultSet_;
    RecordLayout layout_;
    std::vector<ColumnSlot> blobColumns_;
    Transaction& transaction_;
    std::unique_ptr<ParameterMessage> parameters_;
};
