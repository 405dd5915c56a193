#pragma once

#include "platform/db/DbValue.h"
#include "platform/db/FieldDef.h"

#include <QString>

class ClientDataSet;
struct ColumnSlot;

// One field of a client dataset, read and written on the dataset's active record (the row being edited
// or inserted, else the current row).
class Field {
public:
    Field(ClientDataSet& owner, const FieldDef& def, int index, int column);

    const FieldDef& def() const { return def_; }
    const QByteArray& fieldName() const { return def_.name; }
    FieldType type() const { return def_.type; }
    int size() const { return def_.size; }
    bool required() const { return def_.required; }
    int index() const { return index_; }

    bool isNull() const;
    DbValue value() const;
    // Text as Windows-1252 bytes; any other value as plain text with '.' as the decimal point.
    QByteArray asBytes() const;
    // Text as Unicode; numbers in the locale without group separators; dates in the locale's short form.
    QString asString() const;
    double asFloat() const; // 0 when null
    qint64 asInteger() const;
    Decimal asDecimal() const;
    QDateTime asDateTime() const;
    // In the field's display format.
    QString displayText() const;
    // What an edit control shows while the value is typed: no group separators.
    QString editText() const;

    DbValue valueAt(int row) const;
    QByteArray asBytesAt(int row) const;
    QString displayTextAt(int row) const;

    // Setting needs the dataset in edit or insert state. An empty text makes the field null.
    void setValue(const DbValue& value);
    void setAsBytes(const QByteArray& bytes);
    void setAsString(const QString& text); // numbers and dates read in the locale
    void setAsFloat(double value);
    void setAsInteger(qint64 value);
    void setAsDecimal(const Decimal& value);
    void setAsDateTime(const QDateTime& moment);
    void clear();

    // Where the field lives in a record buffer.
    const ColumnSlot& slot() const;

private:
    DbValue valueOf(const std::uint8_t* record) const;
    QString displayOf(const DbValue& value) const;
    QString plainOf(const DbValue& value) const;
    DbValue parse(const QString& text) const;

    ClientDataSet& owner_;
    FieldDef def_;
    int index_;
    int column_;
};
