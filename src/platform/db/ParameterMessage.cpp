/*
 * Builds a statement's input message, inside one FirebirdApi::call, so that client errors come out
 * as DbError. Each parameter's type is rebuilt through a metadata builder from its bound value;
 * the buffer is then sized from the new metadata, and each value is written at its offset. A blob
 * value is first written through BlobIo in the given transaction, and its id is placed in the
 * message.
 */
#include "platform/db/ParameterMessage.h"

#include "platform/db/BlobIo.h"
#include "platform/db/ColumnSlot.h"
#include "platform/db/FirebirdApi.h"
#include "platform/db/RecordCodec.h"

#include <cstring>

using namespace Firebird;

namespace {
// The low bit of a Firebird SQL type marks the parameter as nullable.
constexpr unsigned Nullable = 1;

struct Form {
    unsigned sqlType;
    FieldType type;
    unsigned length;
    int scale;
};

// The message form of a value; a null keeps the server's form.
Form formOf(const DbValue& value) {
    if (auto text = value.get<QByteArray>())
        return {SQL_VARYING, FieldType::Text, unsigned(std::max<qsizetype>(text->size(), 1)), 0};
    if (value.get<qint64>())
        return {SQL_INT64, FieldType::Decimal, 8, 0};
    // A Decimal keeps its scale, which is negated when set: scale 2 becomes -2, the server's form
    // for two fractional digits.
    if (auto number = value.get<Decimal>())
        return {SQL_INT64, FieldType::Decimal, 8, number->scale};
    if (value.get<double>())
        return {SQL_DOUBLE, FieldType::Float, 8, 0};
    if (value.get<QDateTime>())
        return {SQL_TIMESTAMP, FieldType::Timestamp, 8, 0};
    if (value.get<QDate>())
        return {SQL_TYPE_DATE, FieldType::Date, 4, 0};
    // Any other value is sent as a blob of its text.
    return {SQL_BLOB, FieldType::Blob, 8, 0};
}
} // namespace

ParameterMessage::ParameterMessage(IStatement* statement, const std::vector<DbValue>& values,
                                   Transaction& transaction) {
    FirebirdApi::call([&](ThrowStatusWrapper* status) {
        IMessageMetadata* original = statement->getInputMetadata(status);
        const unsigned count = original->getCount(status);
        if (count != values.size()) {
            original->release();
            // The original metadata is released before the mismatch is thrown.
            throw DbError(
                QStringLiteral("The statement takes %1 parameters, %2 were given").arg(count).arg(values.size()));
        }
        IMetadataBuilder* builder = original->getBuilder(status);
        for (unsigned i = 0; i < count; ++i) {
            if (values[i].isNull()) {
                // A null keeps the server's type, made nullable.
                builder->setType(status, i, original->getType(status, i) | Nullable);
                continue;
            }
            const Form form = formOf(values[i]);
            builder->setType(status, i, form.sqlType | Nullable);
            builder->setLength(status, i, form.length);
            if (form.type != FieldType::Blob)
                builder->setScale(status, i, -form.scale);
        }
        metadata_ = builder->getMetadata(status);
        builder->release();
        original->release();
        // The buffer starts zero-filled, at the length the built metadata gives.
        buffer_.fill('\0', int(metadata_->getMessageLength(status)));
        auto* record = reinterpret_cast<std::uint8_t*>(buffer_.data());
        BlobPool unused;
        for (unsigned i = 0; i < count; ++i) {
            // A null needs only the offsets for setNull; its type and length are placeholders.
            const Form form = values[i].isNull() ? Form{0, FieldType::Text, 0, 0} : formOf(values[i]);
            ColumnSlot slot{{},
                            form.type,
                            form.length,
                            form.scale,
                            metadata_->getOffset(status, i),
                            metadata_->getNullOffset(status, i)};
            if (values[i].isNull()) {
                RecordCodec::setNull(slot, record);
            } else if (form.type == FieldType::Blob) {
                const ISC_QUAD id = BlobIo::write(transaction, values[i].toText());
                // The blob id is copied in, and its 2-byte null indicator is cleared by hand.
                std::memcpy(record + slot.offset, &id, sizeof id);
                std::memset(record + slot.nullOffset, 0, 2);
            } else {
                RecordCodec::write(slot, record, unused, values[i]);
            }
        }
    });
}

ParameterMessage::~ParameterMessage() {
    FirebirdApi::release(metadata_);
}
