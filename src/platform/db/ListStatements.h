#pragma once

#include <QByteArray>

// The statements a loader derives from a list's `select … from … [where …] [order by …]`: the rows with the
// version the server gave each (RDB$RECORD_VERSION), the narrow read of keys and versions, and the rows of
// given keys.
class ListStatements {
public:
    ListStatements(const QByteArray& sql, const QByteArray& keyField);

    static constexpr const char* VersionColumn = "RDB$RECORD_VERSION";

    // The list's rows, each with its version as the last column.
    QByteArray rows() const { return rows_; }
    // Only the key and the version of every row of the list.
    QByteArray keysAndVersions() const { return keys_; }
    // The rows (with versions) whose key is one of `count` bound values.
    QByteArray rowsOfKeys(int count) const;
    // The single column the list is sorted by; empty when there is none or more than one.
    QByteArray orderColumn() const { return order_; }

private:
    QByteArray rows_;
    QByteArray keys_;
    QByteArray unordered_; // rows() without its order
    QByteArray keyField_;
    QByteArray order_;
};
