#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/ColumnSlot.h"
#include "platform/db/DbValue.h"

#include <cstdint>

// Reads and writes one column of a record buffer. Text is cut to the column's capacity and decimals are
// held at the column's scale.
class RecordCodec {
public:
    static bool isNull(const ColumnSlot& slot, const std::uint8_t* record);
    static void setNull(const ColumnSlot& slot, std::uint8_t* record);

    static DbValue read(const ColumnSlot& slot, const std::uint8_t* record, const BlobPool& blobs);
    // Writes a value of the column's own kind (text for text, Decimal or number for decimals, and so on).
    static void write(const ColumnSlot& slot, std::uint8_t* record, BlobPool& blobs, const DbValue& value);

    static QByteArray readText(const ColumnSlot& slot, const std::uint8_t* record);
    // The text as the server holds it, even where it is wider than the column's capacity.
    static QByteArray readWholeText(const ColumnSlot& slot, const std::uint8_t* record);
    static void writeText(const ColumnSlot& slot, std::uint8_t* record, const QByteArray& text);
    // Whether a text column holds exactly these bytes, compared in place.
    static bool textEquals(const ColumnSlot& slot, const std::uint8_t* record, const QByteArray& text);

    // A blob column holds the server's blob id until its contents are in the pool, then a pool index.
    static bool blobInPool(const ColumnSlot& slot, const std::uint8_t* record);
    static std::uint32_t blobIndex(const ColumnSlot& slot, const std::uint8_t* record);
    static void setBlobIndex(const ColumnSlot& slot, std::uint8_t* record, std::uint32_t index);
    static const QByteArray& blobBytes(const ColumnSlot& slot, const std::uint8_t* record, const BlobPool& blobs);

    // The server's date and time forms.
    static QDateTime toDateTime(std::int32_t days, std::uint32_t fractions);
    static std::pair<std::int32_t, std::uint32_t> fromDateTime(const QDateTime& moment);
    static QDate toDate(std::int32_t days);
    static std::int32_t fromDate(const QDate& day);
};
