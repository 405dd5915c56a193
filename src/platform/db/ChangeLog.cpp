/*
 * Keeps the posted changes in posting order, one entry per row, and folds each later change into
 * the entry already held for that row. A modify after an insert or modify adds nothing, and a
 * delete of an inserted row erases its entry. A delete of a modified row turns that entry into a
 * delete that keeps its first original. Rows are matched by their buffer pointer.
 */
#include "platform/db/ChangeLog.h"

#include <algorithm>

ChangeLog::Change* ChangeLog::find(const std::uint8_t* row) {
    // Delete entries are never returned, since they no longer stand for a row in the list.
    for (auto& change : changes_)
        if (change.row == row && change.kind != Kind::Delete)
            return &change;
    return nullptr;
}

void ChangeLog::recordInsert(std::uint8_t* row) {
    changes_.push_back({Kind::Insert, row, {}, {}, nullptr});
}

void ChangeLog::recordModify(std::uint8_t* row, unsigned recordSize) {
    if (find(row))
        return; // an inserted row stays an insert; a modified one keeps its first original
    changes_.push_back({Kind::Modify, row, std::vector<std::uint8_t>(row, row + recordSize), {}, nullptr});
}

void ChangeLog::recordDelete(std::uint8_t* row, unsigned recordSize) {
    if (Change* existing = find(row)) {
        if (existing->kind == Kind::Insert) {
            // An insert followed by a delete cancels out: the server never had the row, so nothing
            // is left to send.
            changes_.erase(changes_.begin() + (existing - changes_.data()));
            return;
        }
        // The original kept by the first modify is the server's version, and it is what the delete
        // now needs.
        existing->kind = Kind::Delete;
        existing->row = nullptr;
        return;
    }
    changes_.push_back({Kind::Delete, nullptr, std::vector<std::uint8_t>(row, row + recordSize), {}, nullptr});
}

int ChangeLog::firstRefused() const {
    // Any change with refusedBy set counts as refused; the index is its position in log order.
    for (std::size_t i = 0; i < changes_.size(); ++i)
        if (changes_[i].refusedBy)
            return int(i);
    return -1;
}
