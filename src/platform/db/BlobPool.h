#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// Blob contents of a dataset's rows. A record holds an index into the pool where the server's row held
// a blob id, so records stay plain bytes that can be copied freely.
class BlobPool {
public:
    std::uint32_t add(const QByteArray& bytes) {
        items_.push_back(bytes);
        return std::uint32_t(items_.size() - 1);
    }
    const QByteArray& at(std::uint32_t index) const { return items_.at(index); }
    void clear() { items_.clear(); }
    std::size_t byteCount() const {
        std::size_t total = 0;
        for (const auto& item : items_)
            total += std::size_t(item.size());
        return total;
    }

private:
    std::vector<QByteArray> items_;
};
