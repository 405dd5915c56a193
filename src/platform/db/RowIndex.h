#pragma once

#include "platform/db/RowKey.h"

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <vector>

// The rows of a list by their write-back key: a row found by its key without a scan, kept current by whoever
// places, changes or removes rows.
class RowIndex {
public:
    // A new key empties the index.
    void setKey(RowKey key);
    bool valid() const { return key_.valid(); }
    QByteArray keyOf(const std::uint8_t* row) const { return key_.of(row); }

    void rebuild(const std::vector<std::uint8_t*>& rows);
    void clear() { rows_.clear(); }
    void add(std::uint8_t* row);
    // Forgets the row, unless another row has taken its key since.
    void remove(const std::uint8_t* row);
    void erase(const QByteArray& key) { rows_.remove(key); }
    // nullptr when no row has the key.
    std::uint8_t* find(const QByteArray& key) const { return rows_.value(key, nullptr); }
    bool contains(const QByteArray& key) const { return rows_.contains(key); }

private:
    RowKey key_;
    QHash<QByteArray, std::uint8_t*> rows_;
};
