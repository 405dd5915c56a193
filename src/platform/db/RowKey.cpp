/*
 * Turns a record's key columns into one byte string: each column's value as text, joined by a 0x1f
 * byte, with a single zero byte for null. A key field missing from the layout leaves no columns,
 * which makes the key invalid.
 */
#include "platform/db/RowKey.h"

#include "platform/db/RecordCodec.h"

RowKey::RowKey(const RecordLayout& layout, const QList<QByteArray>& keyFields) {
    for (const QByteArray& name : keyFields) {
        const int index = layout.indexOf(name);
        if (index < 0) {
            columns_.clear();
            return;
        }
        columns_.push_back(layout.columns()[std::size_t(index)]);
    }
}

QByteArray RowKey::ofValue(const QByteArray& text, bool isNull) {
    // a null key part never equals an empty text
    return isNull ? QByteArray(1, '\0') : text;
}

QByteArray RowKey::of(const std::uint8_t* record) const {
    static const BlobPool noBlobs; // key columns are never blobs
    QByteArray key;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0)
            key += '\x1f';
        const bool isNull = RecordCodec::isNull(columns_[i], record);
        key += ofValue(isNull ? QByteArray() : RecordCodec::read(columns_[i], record, noBlobs).toText(), isNull);
    }
    return key;
}
