/*
 * Moves single column values between DbValue and a fetched record buffer laid out by ColumnSlot
 * offsets: each column has a 16-bit null indicator at nullOffset and its data at offset. write
 * converts the incoming value to the column's kind and throws on what does not fit, while read
 * rebuilds a DbValue of the column's kind. Text is a 2-byte length followed by the bytes. A blob
 * column holds either the server's 8-byte id or a pool index tagged in its high half. Dates are
 * day counts from the server epoch, and timestamps add a count of ten-thousandths of a second.
 */
#include "platform/db/RecordCodec.h"

#include "platform/db/DbError.h"

#include <cstring>
#include <limits>
#include <optional>

namespace {
constexpr qint64 JulianDayOfServerEpoch = 2400001; // 17 November 1858
// Ten thousand fractions make a second, so ten make a millisecond; conversions to and from QTime
// divide or multiply by 10.
constexpr std::uint32_t FractionsPerSecond = 10000;
// In the high half of a blob column: the low half is a pool index, not a server blob id (whose high half is
// a relation number, never this).
constexpr std::uint32_t PoolMarker = 0xFFFFFFFFu;

// memcpy reads a value at any byte offset, so columns need not be aligned for T.
template <typename T> T load(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T> void store(std::uint8_t* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// A zero indicator marks the column present; every writer calls this after storing the data.
void markPresent(const ColumnSlot& slot, std::uint8_t* record) {
    store<std::int16_t>(record + slot.nullOffset, 0);
}

DbError tooLarge(const ColumnSlot& slot, const DbValue& value) {
    return DbError::valueTooLarge(QStringLiteral("O valor %1 não cabe no campo %2; nada foi gravado.")
                                      .arg(QString::fromLatin1(value.toText()), QString::fromLatin1(slot.name)));
}

// Digits beyond the column's declared precision are refused as the column's own limit, not only 64 bits.
bool withinPrecision(const ColumnSlot& slot, const Decimal& number) {
    // Only decimal columns with a precision from 1 to 18 are checked. The limit is 10 to the
    // precision, compared against the scaled units, so precision 5 at scale 2 takes 999.99 (units
    // 99999) and refuses 1000.00 (units 100000).
    if (slot.type != FieldType::Decimal || slot.precision == 0 || slot.precision >= 19)
        return true;
    quint64 limit = 1;
    for (unsigned i = 0; i < slot.precision; ++i)
        limit *= 10;
    // The magnitude is taken in unsigned arithmetic so that negating the most negative 64-bit
    // value does not overflow.
    const quint64 magnitude = number.units < 0 ? quint64(0) - quint64(number.units) : quint64(number.units);
    return magnitude < limit;
}

// A number the column cannot hold is refused, never wrapped.
Decimal asDecimal(const ColumnSlot& slot, const DbValue& value, int scale) {
    // Tries the value's kinds in turn: a Decimal or integer is rescaled, a double is converted,
    // blank text becomes zero at the column's scale, and other text is parsed. Any step that
    // cannot hold the number leaves it empty, which is refused below.
    std::optional<Decimal> number;
    if (auto exact = value.get<Decimal>())
        number = exact->tryRescaled(scale);
    else if (auto whole = value.get<qint64>())
        number = Decimal{*whole, 0}.tryRescaled(scale);
    else if (auto floating = value.get<double>())
        number = Decimal::tryFromDouble(*floating, scale);
    else if (value.toText().trimmed().isEmpty())
        number = Decimal{0, scale};
    else
        number = Decimal::parse(value.toText(), scale);
    if (!number || !withinPrecision(slot, *number))
        throw tooLarge(slot, value);
    return *number;
}

// Converts any numeric kind to double; text that is not a number gives 0.
double asDouble(const DbValue& value) {
    if (auto number = value.get<double>())
        return *number;
    if (auto number = value.get<Decimal>())
        return number->toDouble();
    if (auto number = value.get<qint64>())
        return double(*number);
    return value.toText().toDouble();
}
} // namespace

// Any non-zero indicator counts as null; setNull writes -1 and markPresent writes 0.
bool RecordCodec::isNull(const ColumnSlot& slot, const std::uint8_t* record) {
    return load<std::int16_t>(record + slot.nullOffset) != 0;
}

void RecordCodec::setNull(const ColumnSlot& slot, std::uint8_t* record) {
    store<std::int16_t>(record + slot.nullOffset, -1);
}

// The stored length is cut to capacity because a layout may give the server a wider buffer than
// the column's capacity; readWholeText keeps the full length.
QByteArray RecordCodec::readText(const ColumnSlot& slot, const std::uint8_t* record) {
    if (isNull(slot, record))
        return {};
    const auto length = load<std::uint16_t>(record + slot.offset);
    return QByteArray(reinterpret_cast<const char*>(record + slot.offset + 2),
                      std::min<unsigned>(length, slot.capacity));
}

QByteArray RecordCodec::readWholeText(const ColumnSlot& slot, const std::uint8_t* record) {
    if (isNull(slot, record))
        return {};
    const auto length = load<std::uint16_t>(record + slot.offset);
    return QByteArray(reinterpret_cast<const char*>(record + slot.offset + 2), length);
}

// Compares the same capacity-cut length as readText, so a 40-byte server text in a column of
// capacity 10 matches a 10-byte text equal to its first 10 bytes.
bool RecordCodec::textEquals(const ColumnSlot& slot, const std::uint8_t* record, const QByteArray& text) {
    if (isNull(slot, record))
        return false;
    const unsigned length = std::min<unsigned>(load<std::uint16_t>(record + slot.offset), slot.capacity);
    return length == unsigned(text.size()) && std::memcmp(record + slot.offset + 2, text.constData(), length) == 0;
}

void RecordCodec::writeText(const ColumnSlot& slot, std::uint8_t* record, const QByteArray& text) {
    // Text longer than the capacity is cut: 12 bytes into a capacity of 10 store length 10 and the
    // first 10 bytes.
    const auto length = std::uint16_t(std::min<qsizetype>(text.size(), slot.capacity));
    store(record + slot.offset, length);
    std::memcpy(record + slot.offset + 2, text.constData(), length);
    markPresent(slot, record);
}

// The high 4 bytes hold the marker once the contents are in the pool; otherwise all 8 bytes are
// the server's id.
bool RecordCodec::blobInPool(const ColumnSlot& slot, const std::uint8_t* record) {
    return load<std::uint32_t>(record + slot.offset + 4) == PoolMarker;
}

std::uint32_t RecordCodec::blobIndex(const ColumnSlot& slot, const std::uint8_t* record) {
    return load<std::uint32_t>(record + slot.offset);
}

void RecordCodec::setBlobIndex(const ColumnSlot& slot, std::uint8_t* record, std::uint32_t index) {
    store(record + slot.offset, index);
    store<std::uint32_t>(record + slot.offset + 4, PoolMarker);
    markPresent(slot, record);
}

// Pool contents are looked up by index; a column still holding the server id is handed, with its
// record, to the pool's resolve.
const QByteArray& RecordCodec::blobBytes(const ColumnSlot& slot, const std::uint8_t* record, const BlobPool& blobs) {
    if (blobInPool(slot, record))
        return blobs.at(blobIndex(slot, record));
    return blobs.resolve(record + slot.offset, record);
}

// Sub-millisecond fractions are dropped: 123456 fractions become 12345 ms, that is 00:00:12.345.
// Day 0 is Julian day 2400001.
QDateTime RecordCodec::toDateTime(std::int32_t days, std::uint32_t fractions) {
    const QTime time = QTime(0, 0).addMSecs(int(fractions / (FractionsPerSecond / 1000)));
    return QDateTime(toDate(days), time);
}

// The reverse keeps whole milliseconds times 10, so 00:00:12.345 gives 123450 fractions.
std::pair<std::int32_t, std::uint32_t> RecordCodec::fromDateTime(const QDateTime& moment) {
    return {fromDate(moment.date()), std::uint32_t(moment.time().msecsSinceStartOfDay()) * (FractionsPerSecond / 1000)};
}

QDate RecordCodec::toDate(std::int32_t days) {
    return QDate::fromJulianDay(days + JulianDayOfServerEpoch);
}

std::int32_t RecordCodec::fromDate(const QDate& day) {
    return std::int32_t(day.toJulianDay() - JulianDayOfServerEpoch);
}

// Null yields an empty DbValue before any data bytes are read; integers widen from 32 to 64 bits,
// and decimals carry the column's scale.
DbValue RecordCodec::read(const ColumnSlot& slot, const std::uint8_t* record, const BlobPool& blobs) {
    if (isNull(slot, record))
        return {};
    const std::uint8_t* at = record + slot.offset;
    switch (slot.type) {
    case FieldType::Text:
        return readText(slot, record);
    case FieldType::Decimal:
        return Decimal{load<qint64>(at), slot.scale};
    case FieldType::Float:
        return load<double>(at);
    case FieldType::Integer:
        return qint64(load<std::int32_t>(at));
    case FieldType::Timestamp:
        return toDateTime(load<std::int32_t>(at), load<std::uint32_t>(at + 4));
    case FieldType::Date:
        return toDate(load<std::int32_t>(at));
    case FieldType::Blob:
        return DbValue::Blob{blobBytes(slot, record, blobs)};
    }
    return {};
}

void RecordCodec::write(const ColumnSlot& slot, std::uint8_t* record, BlobPool& blobs, const DbValue& value) {
    // A null value only sets the indicator and leaves the data bytes as they were.
    if (value.isNull()) {
        setNull(slot, record);
        return;
    }
    std::uint8_t* at = record + slot.offset;
    switch (slot.type) {
    // Text and blob return early because their helpers already mark the column present.
    case FieldType::Text:
        writeText(slot, record, value.toText());
        return;
    case FieldType::Decimal:
        store(at, asDecimal(slot, value, slot.scale).units);
        break;
    case FieldType::Float:
        store(at, asDouble(value));
        break;
    case FieldType::Integer: {
        // Integers go through the same conversion and refusal as decimals, at scale 0, and the
        // result is then checked against the 32-bit range.
        const qint64 number = asDecimal(slot, value, 0).units;
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            throw tooLarge(slot, value);
        store(at, std::int32_t(number));
        break;
    }
    case FieldType::Timestamp: {
        // A date is stored as its midnight; any other kind falls back to a default-constructed
        // QDateTime.
        const QDateTime moment = value.get<QDate>() ? QDateTime(*value.get<QDate>(), QTime(0, 0))
                                                    : (value.get<QDateTime>() ? *value.get<QDateTime>() : QDateTime());
        const auto [days, fractions] = fromDateTime(moment);
        store(at, days);
        store(at + 4, fractions);
        break;
    }
    case FieldType::Date: {
        // A timestamp keeps only its date; any other kind falls back to a default-constructed
        // QDate.
        const QDate day = value.get<QDateTime>() ? value.get<QDateTime>()->date()
                                                 : (value.get<QDate>() ? *value.get<QDate>() : QDate());
        store(at, fromDate(day));
        break;
    }
    case FieldType::Blob:
        // The value's bytes go into the pool, and the column then refers to them by index.
        setBlobIndex(slot, record, blobs.add(value.toText()));
        return;
    }
    // Reached by every kind except text and blob.
    markPresent(slot, record);
}
