#pragma once

#include "platform/db/ColumnSlot.h"
#include "platform/db/FieldDef.h"

#include <vector>

namespace Firebird {
class IMessageMetadata;
class IStatement;
} // namespace Firebird

// The layout of a statement's rows as the client dataset keeps them: each column in the form of the
// field of the same name (the server converts), or in a form of its own where no field claims it.
// Rows are fetched straight into buffers of this layout.
class RecordLayout {
public:
    RecordLayout() = default;
    RecordLayout(const RecordLayout& other);
    RecordLayout& operator=(const RecordLayout& other);
    ~RecordLayout();

    static RecordLayout forStatement(Firebird::IStatement* statement, const std::vector<FieldDef>& fields);
    // Field definitions for a statement's columns, from what the server reports.
    static std::vector<FieldDef> serverFields(Firebird::IStatement* statement);

    const std::vector<ColumnSlot>& columns() const { return columns_; }
    unsigned size() const { return size_; }
    int indexOf(const QByteArray& name) const;
    Firebird::IMessageMetadata* metadata() const { return metadata_; }

private:
    std::vector<ColumnSlot> columns_;
    unsigned size_ = 0;
    Firebird::IMessageMetadata* metadata_ = nullptr;
};
