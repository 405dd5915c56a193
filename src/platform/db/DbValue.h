#pragma once

#include "platform/db/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <variant>

// One value crossing the client layer: a statement parameter or a column read without a dataset.
// Text and blob text are Windows-1252 bytes.
class DbValue {
public:
    struct Blob {
        QByteArray bytes;
    };
    using Storage = std::variant<std::monostate, QByteArray, qint64, Decimal, double, QDateTime, QDate, Blob>;

    DbValue() = default;
    DbValue(const QByteArray& text) : value_(text) {}
    DbValue(const char* text) : value_(QByteArray(text)) {}
    DbValue(qint64 number) : value_(number) {}
    DbValue(int number) : value_(qint64(number)) {}
    DbValue(Decimal number) : value_(number) {}
    DbValue(double number) : value_(number) {}
    DbValue(const QDateTime& moment) : value_(moment) {}
    DbValue(const QDate& day) : value_(day) {}
    DbValue(Blob blob) : value_(std::move(blob)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Storage& storage() const { return value_; }
    template <typename T> const T* get() const { return std::get_if<T>(&value_); }

    // Plain text of any value ('.' as decimal point, ISO dates): for messages and comparisons.
    QByteArray toText() const;

private:
    Storage value_;
};
