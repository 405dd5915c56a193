#pragma once

#include "platform/db/RecordLayout.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <vector>

// The write-back key of a record as one text: what finds a row again after the rows were read anew.
class RowKey {
public:
    RowKey() = default;
    RowKey(const RecordLayout& layout, const QList<QByteArray>& keyFields);

    // Whether the layout holds every key column (and there is a key at all).
    bool valid() const { return !columns_.empty(); }
    QByteArray of(const std::uint8_t* record) const;
    // The key of one value of a single-column key, as `of` gives it.
    static QByteArray ofValue(const QByteArray& text, bool isNull);

private:
    std::vector<ColumnSlot> columns_;
};
