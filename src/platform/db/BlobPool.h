#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Blob contents of a dataset's rows. A record's blob column holds either the server's blob id, read on
// first use through the loader, or an index into the pool (a blob set here, or already read): fetching
// the list costs no round trip per blob, and records stay plain bytes that can be copied freely.
class BlobPool {
public:
    // Reads a blob by its id (8 bytes as the server gave them); the record helps find it again should
    // the server have dropped that version meanwhile.
    using Loader = std::function<QByteArray(const std::uint8_t* id, const std::uint8_t* record)>;

    std::uint32_t add(const QByteArray& bytes) {
        items_.push_back(bytes);
        return std::uint32_t(items_.size() - 1);
    }
    const QByteArray& at(std::uint32_t index) const { return items_.at(index); }
    void setLoader(Loader loader) { loader_ = std::move(loader); }
    // The contents of a blob still on the server, read once.
    const QByteArray& resolve(const std::uint8_t* id, const std::uint8_t* record) const;
    void clear() {
        items_.clear();
        loaded_.clear();
    }
    std::size_t byteCount() const;

private:
    mutable std::vector<QByteArray> items_;
    mutable std::map<std::uint64_t, std::uint32_t> loaded_;
    Loader loader_;
};
