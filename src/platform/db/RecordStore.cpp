/*
 * Hands out fixed-size record buffers from blocks of about 1 MiB, each holding at least 16
 * records, while rows_ lists the buffers the caller has kept. reset makes the next allocate open a
 * new block by marking the current one full.
 */
#include "platform/db/RecordStore.h"

#include <algorithm>
#include <cstring>

void RecordStore::reset(unsigned recordSize) {
    recordSize_ = std::max(recordSize, 1u);
    blocks_.clear();
    rows_.clear();
    blockCapacity_ = std::max<std::size_t>(BlockBytes / recordSize_, 16);
    usedInBlock_ = blockCapacity_;
}

std::uint8_t* RecordStore::allocate() {
    if (usedInBlock_ == blockCapacity_) {
        blocks_.push_back(std::make_unique<std::uint8_t[]>(blockCapacity_ * recordSize_));
        usedInBlock_ = 0;
    }
    std::uint8_t* record = blocks_.back().get() + usedInBlock_ * recordSize_;
    ++usedInBlock_;
    return record;
}

void RecordStore::unallocateLast() {
    if (usedInBlock_ > 0)
        --usedInBlock_;
}

std::size_t RecordStore::bytesHeld() const {
    return blocks_.size() * blockCapacity_ * recordSize_ + rows_.capacity() * sizeof(std::uint8_t*);
}

void RecordStore::adopt(RecordStore&& other) {
    if (blockCapacity_ == 0)
        reset(other.recordSize_);
    // before the block still being filled, which allocate() goes on using
    for (auto& block : other.blocks_)
        blocks_.insert(blocks_.end() - std::min<std::size_t>(blocks_.size(), 1), std::move(block));
    other.blocks_.clear();
    other.rows_.clear();
}
