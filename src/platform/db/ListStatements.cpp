/*
 * Derives the loader's statements from the list's select by text search for " from ", " order by "
 * and " where " in a lower-cased copy. For "select a, b from T where x = ? order by b" with key a,
 * rows() is "select a, b, RDB$RECORD_VERSION from T where x = ? order by b", the narrow read is
 * "select a, RDB$RECORD_VERSION from T where x = ?", and the order column is "B".
 */
#include "platform/db/ListStatements.h"

#include "platform/db/DbError.h"

#include <QByteArrayList>

namespace {
qsizetype find(const QByteArray& sql, const char* word) {
    return sql.toLower().indexOf(word);
}
} // namespace

ListStatements::ListStatements(const QByteArray& sql, const QByteArray& keyField) : keyField_(keyField) {
    const qsizetype from = find(sql, " from ");
    if (!sql.trimmed().toLower().startsWith("select ") || from < 0)
        throw DbError(QStringLiteral("A list read in the background needs a select statement"));
    const qsizetype order = find(sql, " order by ");
    const QByteArray body = order < 0 ? sql.mid(from) : sql.mid(from, order - from);
    if (order >= 0) {
        // 10 is the length of " order by ".
        const QByteArray column = sql.mid(order + 10).trimmed();
        if (!column.contains(',') && !column.contains(' '))
            order_ = column.toUpper();
    }
    const QByteArray columns = sql.left(from) + ", " + VersionColumn;
    unordered_ = columns + body;
    rows_ = order < 0 ? unordered_ : unordered_ + sql.mid(order);
    keys_ = "select " + keyField_ + ", " + VersionColumn + body;
}

QByteArray ListStatements::rowsOfKeys(int count) const {
    QByteArrayList marks;
    for (int i = 0; i < count; ++i)
        marks << "?";
    const QByteArray inList = keyField_ + " in (" + marks.join(", ") + ")";
    const qsizetype where = find(unordered_, " where ");
    if (where < 0)
        return unordered_ + " where " + inList;
    // The existing condition is parenthesised so that its ORs stay inside; rowsOfKeys(2) on the
    // example gives "… from T where (x = ?) and a in (?, ?)".
    return unordered_.left(where) + " where (" + unordered_.mid(where + 7) + ") and " + inList;
}
