#pragma once

#include "platform/db/BlobPool.h"
#include "platform/db/ChangeLog.h"
#include "platform/db/DbValue.h"
#include "platform/db/RecordLayout.h"

#include <QByteArray>
#include <QList>
#include <optional>
#include <vector>

// Turns one logged change into the statement that writes it back, with every value bound.
class WriteBackBuilder {
public:
    struct Bound {
        QByteArray sql;
        std::vector<DbValue> params;
    };

    WriteBackBuilder(const QByteArray& table, const QList<QByteArray>& keyFields, const RecordLayout& layout,
                     const BlobPool& blobs);

    // Nothing for an edit that changed no column.
    std::optional<Bound> forChange(const ChangeLog::Change& change) const;

private:
    Bound insertOf(const std::uint8_t* row) const;
    std::optional<Bound> updateOf(const std::uint8_t* row, const std::uint8_t* original) const;
    Bound deleteOf(const std::uint8_t* original) const;
    void appendKeyCondition(Bound& statement, const std::uint8_t* original) const;
    bool differs(const ColumnSlot& column, const std::uint8_t* a, const std::uint8_t* b) const;
    const ColumnSlot& keyColumn(const QByteArray& name) const;

    QByteArray table_;
    QList<QByteArray> keyFields_;
    const RecordLayout& layout_;
    const BlobPool& blobs_;
};
