/*
 * Maps each row's key text to its row pointer in a QHash; with no valid key, every operation
 * leaves it empty. Two rows with the same key keep only the one added last.
 */
#include "platform/db/RowIndex.h"

void RowIndex::setKey(RowKey key) {
    key_ = std::move(key);
    rows_.clear();
}

void RowIndex::rebuild(const std::vector<std::uint8_t*>& rows) {
    rows_.clear();
    if (!valid())
        return;
    rows_.reserve(qsizetype(rows.size()));
    for (std::uint8_t* row : rows)
        rows_.insert(key_.of(row), row);
}

void RowIndex::add(std::uint8_t* row) {
    if (valid())
        rows_.insert(key_.of(row), row);
}

void RowIndex::remove(const std::uint8_t* row) {
    if (!valid())
        return;
    const auto found = rows_.find(key_.of(row));
    if (found != rows_.end() && found.value() == row)
        rows_.erase(found);
}
