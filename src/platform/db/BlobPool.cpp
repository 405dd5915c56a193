/*
 * Finds blob contents by their 8-byte server id, calling the loader and caching the result on
 * first use; byteCount adds up every item's size.
 */
#include "platform/db/BlobPool.h"

#include "platform/db/DbError.h"

#include <cstring>

const QByteArray& BlobPool::resolve(const std::uint8_t* id, const std::uint8_t* record) const {
    std::uint64_t key;
    // memcpy reads the id without assuming alignment; the same bytes always give the same key.
    std::memcpy(&key, id, sizeof key);
    const auto found = loaded_.find(key);
    if (found != loaded_.end())
        return items_[found->second];
    if (!loader_)
        throw DbError(QStringLiteral("O texto longo ainda não foi lido."));
    items_.push_back(loader_(id, record));
    const auto index = std::uint32_t(items_.size() - 1);
    loaded_.emplace(key, index);
    return items_[index];
}

std::size_t BlobPool::byteCount() const {
    std::size_t total = 0;
    for (const auto& item : items_)
        total += std::size_t(item.size());
    return total;
}
