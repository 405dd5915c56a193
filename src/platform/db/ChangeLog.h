#pragma once

#include "platform/db/DbError.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class BlobPool;

// The posted changes of a client dataset that the server has not yet accepted.
class ChangeLog {
public:
    enum class Kind { Insert, Modify, Delete };
    struct Change {
        Kind kind;
        std::uint8_t* row = nullptr;        // the row as it is now (insert, modify)
        std::vector<std::uint8_t> original; // the row as the server has it (modify, delete)
        std::optional<DbError> refusedBy;   // the server's reason and codes, when an apply refused it
        // The blobs of a row kept after its list was closed or re-read; none while the row is in the list.
        BlobPool* keptBlobs = nullptr;
        // An apply that sent it lost its connection: its commit may have reached the server all the same.
        bool maybeStored = false;
    };

    void recordInsert(std::uint8_t* row);
    // Called before a posted edit overwrites the row: keeps the server's version once.
    void recordModify(std::uint8_t* row, unsigned recordSize);
    void recordDelete(std::uint8_t* row, unsigned recordSize);

    std::vector<Change>& changes() { return changes_; }
    const std::vector<Change>& changes() const { return changes_; }
    int count() const { return int(changes_.size()); }
    void clear() { changes_.clear(); }
    void remove(int index) { changes_.erase(changes_.begin() + index); }
    // The first change the last apply refused; -1 when there is none.
    int firstRefused() const;

private:
    Change* find(const std::uint8_t* row);

    std::vector<Change> changes_;
};
