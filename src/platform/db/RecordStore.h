#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The rows of a client dataset: fixed-size record buffers carved from large blocks, so that fetching
// tens of thousands of rows costs one allocation per block and no copying.
class RecordStore {
public:
    void reset(unsigned recordSize);
    unsigned recordSize() const { return recordSize_; }

    // Memory for one more record, not yet part of the rows.
    std::uint8_t* allocate();
    // Gives back the last allocation when it was not used.
    void unallocateLast();

    std::vector<std::uint8_t*>& rows() { return rows_; }
    const std::vector<std::uint8_t*>& rows() const { return rows_; }
    std::size_t bytesHeld() const;
    // Takes over the memory of rows of the same size that were placed among these rows.
    void adopt(RecordStore&& other);

private:
    static constexpr std::size_t BlockBytes = 1 << 20;

    unsigned recordSize_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::size_t blockCapacity_ = 0; // records per block
    std::size_t usedInBlock_ = 0;
    std::vector<std::uint8_t*> rows_;
};
