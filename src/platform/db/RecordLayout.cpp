/*
 * Builds the output message format that rows of a prepared Firebird statement are fetched into. It
 * reads the server's own column descriptions and replaces each with the caller's field of the same
 * name where there is one. The server's metadata builder then produces a message in those types,
 * so the server converts values as it fetches. Column offsets and null offsets are then copied
 * from the built metadata into ColumnSlots, which RecordCodec uses to read and write the buffers.
 * The layout holds a reference on the built metadata, counted by addRef and release in its copy
 * operations.
 */
#include "platform/db/RecordLayout.h"

#include "platform/db/FirebirdApi.h"

#include <algorithm>

using namespace Firebird;

namespace {
// Firebird marks a nullable column by the lowest bit of its type; every column built here is made
// nullable.
constexpr unsigned Nullable = 1;

unsigned sqlTypeOf(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return SQL_VARYING;
    case FieldType::Decimal:
        return SQL_INT64;
    case FieldType::Float:
        return SQL_DOUBLE;
    case FieldType::Integer:
        return SQL_LONG;
    case FieldType::Timestamp:
        return SQL_TIMESTAMP;
    case FieldType::Date:
        return SQL_TYPE_DATE;
    case FieldType::Blob:
        return SQL_BLOB;
    }
    return SQL_VARYING;
}

// Integers and dates take 4 bytes; decimals (64-bit), doubles, timestamps (days plus fractions)
// and blob ids take 8.
unsigned lengthOf(FieldType type) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::Date:
        return 4;
    default:
        return 8;
    }
}

FieldDef fieldFromServer(IMessageMetadata* meta, ThrowStatusWrapper* status, unsigned i) {
    FieldDef def;
    def.name = meta->getAlias(status, i);
    // The nullable bit is stripped before matching the type. The server gives the scale as a
    // negative power of ten, e.g. -2 for two decimal places, which is stored as scale 2.
    const unsigned type = meta->getType(status, i) & ~1u;
    const int scale = meta->getScale(status, i);
    switch (type) {
    case SQL_VARYING:
    case SQL_TEXT:
        def.type = FieldType::Text;
        def.size = int(meta->getLength(status, i));
        break;
    case SQL_SHORT:
    case SQL_LONG:
        // Scaled 16- and 32-bit integers become decimals and are then fetched as 64-bit values.
        def.type = scale == 0 ? FieldType::Integer : FieldType::Decimal;
        def.size = 18;
        def.scale = -scale;
        break;
    case SQL_INT64:
        def.type = FieldType::Decimal;
        def.size = 18;
        def.scale = -scale;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        def.type = FieldType::Float;
        break;
    case SQL_TIMESTAMP:
        def.type = FieldType::Timestamp;
        break;
    case SQL_TYPE_DATE:
        def.type = FieldType::Date;
        break;
    case SQL_BLOB:
        def.type = FieldType::Blob;
        break;
    default:
        def.type = FieldType::Text;
        def.size = 64;
        break; // times, booleans: as the server writes them
    }
    return def;
}

const FieldDef* findField(const std::vector<FieldDef>& fields, const QByteArray& name) {
    for (const auto& field : fields)
        if (qstricmp(field.name.constData(), name.constData()) == 0)
            return &field;
    return nullptr;
}
} // namespace

RecordLayout::RecordLayout(const RecordLayout& other)
    : columns_(other.columns_), size_(other.size_), metadata_(other.metadata_) {
    if (metadata_)
        metadata_->addRef();
}

RecordLayout& RecordLayout::operator=(const RecordLayout& other) {
    // The new reference is taken before the old one is released, so assigning a layout that shares
    // the same metadata never drops its count to zero in between.
    if (this != &other) {
        if (other.metadata_)
            other.metadata_->addRef();
        FirebirdApi::release(metadata_);
        columns_ = other.columns_;
        size_ = other.size_;
        metadata_ = other.metadata_;
    }
    return *this;
}

RecordLayout::~RecordLayout() {
    FirebirdApi::release(metadata_);
}

std::vector<FieldDef> RecordLayout::serverFields(IStatement* statement) {
    return FirebirdApi::call([statement](ThrowStatusWrapper* status) {
        IMessageMetadata* meta = statement->getOutputMetadata(status);
        std::vector<FieldDef> fields;
        const unsigned count = meta->getCount(status);
        for (unsigned i = 0; i < count; ++i)
            fields.push_back(fieldFromServer(meta, status, i));
        meta->release();
        return fields;
    });
}

RecordLayout RecordLayout::forStatement(IStatement* statement, const std::vector<FieldDef>& fields) {
    // The server's columns are read first so each position keeps the server's name and order,
    // whatever fields the caller passes; caller fields with no matching column are ignored.
    const std::vector<FieldDef> server = serverFields(statement);
    RecordLayout layout;
    FirebirdApi::call([&](ThrowStatusWrapper* status) {
        IMessageMetadata* original = statement->getOutputMetadata(status);
        IMetadataBuilder* builder = original->getBuilder(status);
        for (unsigned i = 0; i < server.size(); ++i) {
            const FieldDef* wanted = findField(fields, server[i].name);
            const FieldDef& def = wanted ? *wanted : server[i];
            builder->setType(status, i, sqlTypeOf(def.type) | Nullable);
            // a text wider on the server is read whole and cut to the field's width when used
            const int textWidth = std::max({def.size, server[i].type == FieldType::Text ? server[i].size : 0, 1});
            builder->setLength(status, i, def.type == FieldType::Text ? unsigned(textWidth) : lengthOf(def.type));
            // Decimals get the field's scale back in the server's negative form; blobs keep
            // whatever scale the original metadata had.
            if (def.type == FieldType::Decimal)
                builder->setScale(status, i, -def.scale);
            else if (def.type != FieldType::Blob)
                builder->setScale(status, i, 0);
            layout.columns_.push_back({server[i].name, def.type, unsigned(def.size), def.scale, 0, 0,
                                       def.type == FieldType::Decimal ? unsigned(def.size) : 0});
        }
        layout.metadata_ = builder->getMetadata(status);
        builder->release();
        original->release();
        // Offsets are only known once the builder has produced the metadata, so they are filled in
        // afterwards.
        for (unsigned i = 0; i < layout.columns_.size(); ++i) {
            layout.columns_[i].offset = layout.metadata_->getOffset(status, i);
            layout.columns_[i].nullOffset = layout.metadata_->getNullOffset(status, i);
        }
        // The message length is the size of one record buffer, which RecordStore::reset takes.
        layout.size_ = layout.metadata_->getMessageLength(status);
    });
    return layout;
}

int RecordLayout::indexOf(const QByteArray& name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (qstricmp(columns_[i].name.constData(), name.constData()) == 0)
            return int(i);
    return -1;
}
