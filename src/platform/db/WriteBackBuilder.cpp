/*
 * Builds INSERT, UPDATE and DELETE statements, with a ? for each value and the values in marker
 * order, from rows held in the RecordLayout's byte format. forChange picks the statement by the
 * change's kind: an insert reads the new row, a delete the original one, and an update compares
 * both. Update and delete find the record through the key fields read from the original row, so a
 * record whose key was edited is still found as stored. The layout and the BlobPool are held by
 * reference and must outlive the builder.
 */
#include "platform/db/WriteBackBuilder.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordCodec.h"

#include <cstring>

WriteBackBuilder::WriteBackBuilder(const QByteArray& table, const QList<QByteArray>& keyFields,
                                   const RecordLayout& layout, const BlobPool& blobs)
    : table_(table), keyFields_(keyFields), layout_(layout), blobs_(blobs) {}

std::optional<WriteBackBuilder::Bound> WriteBackBuilder::forChange(const ChangeLog::Change& change) const {
    switch (change.kind) {
    case ChangeLog::Kind::Insert:
        return insertOf(change.row);
    case ChangeLog::Kind::Modify:
        return updateOf(change.row, change.original.data());
    case ChangeLog::Kind::Delete:
        return deleteOf(change.original.data());
    }
    // Reached only for a kind value outside the three enumerators.
    return std::nullopt;
}

namespace {
// A column the server keeps itself (a record version read along with the row) is never written.
bool serverKept(const ColumnSlot& column) {
    return column.name.startsWith("RDB$");
}
} // namespace

WriteBackBuilder::Bound WriteBackBuilder::insertOf(const std::uint8_t* row) const {
    Bound statement;
    QByteArrayList names;
    QByteArrayList marks;
    for (const auto& column : layout_.columns()) {
        // Null columns are left out, so the server applies the column default or null. For
        // example, columns ID = 7, NAME null and RDB$DB_KEY give "insert into T (ID) values (?)"
        // with params [7].
        if (RecordCodec::isNull(column, row) || serverKept(column))
            continue;
        names.append(column.name);
        marks.append("?");
        statement.params.push_back(RecordCodec::read(column, row, blobs_));
    }
    statement.sql = "insert into " + table_ + " (" + names.join(", ") + ") values (" + marks.join(", ") + ")";
    return statement;
}

std::optional<WriteBackBuilder::Bound> WriteBackBuilder::updateOf(const std::uint8_t* row,
                                                                  const std::uint8_t* original) const {
    Bound statement;
    QByteArrayList assignments;
    for (const auto& column : layout_.columns()) {
        // Only changed columns are set. If just NAME changed on ID 7, the result is "update T set
        // NAME = ? where ID = ?" with params [new name, 7]: assignments first, then the key
        // values, in marker order.
        if (serverKept(column) || !differs(column, row, original))
            continue;
        assignments.append(column.name + " = ?");
        statement.params.push_back(RecordCodec::read(column, row, blobs_));
    }
    // An edit that changed nothing writes nothing.
    if (assignments.isEmpty())
        return std::nullopt;
    statement.sql = "update " + table_ + " set " + assignments.join(", ");
    appendKeyCondition(statement, original);
    return statement;
}

WriteBackBuilder::Bound WriteBackBuilder::deleteOf(const std::uint8_t* original) const {
    // A delete has no values until the key condition adds them.
    Bound statement{"delete from " + table_, {}};
    appendKeyCondition(statement, original);
    return statement;
}

const ColumnSlot& WriteBackBuilder::keyColumn(const QByteArray& name) const {
    const int index = layout_.indexOf(name);
    // A key field absent from the layout cannot be read from the row, so the statement is refused.
    if (index < 0)
        throw DbError(QStringLiteral("O campo '%1' não existe.").arg(QString::fromLatin1(name)));
    return layout_.columns()[std::size_t(index)];
}

void WriteBackBuilder::appendKeyCondition(Bound& statement, const std::uint8_t* original) const {
    // Without a key the statement would have no where clause and would touch every row, so it is
    // refused.
    if (keyFields_.isEmpty())
        throw DbError(QStringLiteral("O registro não pode ser localizado: a lista não tem chave."));
    QByteArrayList conditions;
    for (const QByteArray& key : keyFields_) {
        const ColumnSlot& column = keyColumn(key);
        // A null key is matched with "is null", since "= ?" bound to null matches no row in SQL.
        if (RecordCodec::isNull(column, original)) {
            conditions.append(column.name + " is null");
        } else {
            conditions.append(column.name + " = ?");
            // a text the server holds wider than the field is found by all of it, not by the part shown
            statement.params.push_back(column.type == FieldType::Text
                                           ? DbValue(RecordCodec::readWholeText(column, original))
                                           : RecordCodec::read(column, original, blobs_));
        }
    }
    // Appended after any set clause, which keeps the key values behind the assignment values in
    // params.
    statement.sql += " where " + conditions.join(" and ");
}

bool WriteBackBuilder::differs(const ColumnSlot& column, const std::uint8_t* a, const std::uint8_t* b) const {
    const bool aNull = RecordCodec::isNull(column, a);
    const bool bNull = RecordCodec::isNull(column, b);
    // Both null counts as equal; exactly one null counts as a change.
    if (aNull || bNull)
        return aNull != bNull;
    if (column.type == FieldType::Blob) {
        // The first 8 bytes at the offset are the blob's id; the same id means the same content,
        // with no bytes fetched.
        if (std::memcmp(a + column.offset, b + column.offset, 8) == 0)
            return false; // the same blob, read or not
        // Different ids may still hold the same bytes, so both blobs are read and compared.
        return RecordCodec::blobBytes(column, a, blobs_) != RecordCodec::blobBytes(column, b, blobs_);
    }
    if (column.type == FieldType::Text)
        return RecordCodec::readText(column, a) != RecordCodec::readText(column, b);
    // Other types are compared through their text form.
    return RecordCodec::read(column, a, blobs_).toText() != RecordCodec::read(column, b, blobs_).toText();
}
