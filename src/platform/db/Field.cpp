/*
 * Reads and writes one field on its dataset's record buffers. Reads take the owner's active record
 * or a given row, decode it through RecordCodec into a DbValue, and plainOf and displayOf render
 * that by field type with DisplayFormat. The as getters convert between number kinds. Writes turn
 * text into a typed value with parse, store it through RecordCodec, and then report to the owner
 * through fieldChanged. Bad input raises a DbError carrying a message for the user.
 */
#include "platform/db/Field.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/RecordCodec.h"

#include "platform/text/Win1252.h"

#include <QLocale>

namespace {
// Two-digit years fall within 50 years around today, as the suite's date entry reads them.
QDate withCenturyWindow(QDate date) {
    // A two-digit year is first put into the 2000s and then moved by a century when it falls
    // outside the range from this year minus 50 to this year plus 49.
    const int thisYear = QDate::currentDate().year();
    int year = 2000 + date.year() % 100;
    if (year > thisYear + 49)
        year -= 100;
    else if (year < thisYear - 50)
        year += 100;
    return QDate(year, date.month(), date.day());
}

QDate readDate(const QString& text) {
    const QString trimmed = text.trimmed();
    // Four-digit years are tried first; a two-digit year is then moved into the window around
    // today.
    QDate date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid()) {
        date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yy"));
        if (date.isValid())
            date = withCenturyWindow(date);
    }
    return date;
}
} // namespace

Field::Field(ClientDataSet& owner, const FieldDef& def, int index, int column)
    : owner_(owner), def_(def), index_(index), column_(column) {}

const ColumnSlot& Field::slot() const {
    // column_ picks the slot in the owner's layout; index_ is only reported through index().
    return owner_.layout().columns()[std::size_t(column_)];
}

DbValue Field::valueOf(const std::uint8_t* record) const {
    // A null record pointer reads as a null value.
    if (!record)
        return {};
    return RecordCodec::read(slot(), record, owner_.blobs());
}

bool Field::isNull() const {
    return value().isNull();
}

DbValue Field::value() const {
    return valueOf(owner_.activeRecord());
}

DbValue Field::valueAt(int row) const {
    return valueOf(owner_.recordAt(row));
}

QByteArray Field::asBytes() const {
    return value().toText();
}

QByteArray Field::asBytesAt(int row) const {
    return valueAt(row).toText();
}

QString Field::plainOf(const DbValue& value) const {
    if (value.isNull())
        return {};
    // Each case dereferences the alternative that matches the field type, so RecordCodec must
    // return that alternative for the type.
    switch (def_.type) {
    case FieldType::Text:
    case FieldType::Blob:
        return Win1252::toUnicode(value.toText());
    case FieldType::Decimal:
        return DisplayFormat::plain(*value.get<Decimal>());
    case FieldType::Float:
        return DisplayFormat::plain(*value.get<double>());
    case FieldType::Integer:
        return QString::number(*value.get<qint64>());
    case FieldType::Timestamp: {
        const QDateTime moment = *value.get<QDateTime>();
        const QString day = QLocale().toString(moment.date(), QLocale::ShortFormat);
        // A timestamp at exactly midnight shows only its day.
        return moment.time() == QTime(0, 0) ? day : day + QLatin1Char(' ') + moment.time().toString(Qt::ISODate);
    }
    case FieldType::Date:
        return QLocale().toString(*value.get<QDate>(), QLocale::ShortFormat);
    }
    return {};
}

QString Field::displayOf(const DbValue& value) const {
    // With no display format, or for text, integer and blob fields, the plain form is used.
    if (value.isNull() || def_.displayFormat.isEmpty())
        return plainOf(value);
    switch (def_.type) {
    case FieldType::Decimal:
        return DisplayFormat::number(*value.get<Decimal>(), def_.displayFormat);
    case FieldType::Float:
        return DisplayFormat::number(*value.get<double>(), def_.displayFormat);
    case FieldType::Timestamp:
        return DisplayFormat::dateTime(*value.get<QDateTime>(), def_.displayFormat);
    case FieldType::Date:
        return DisplayFormat::dateTime(QDateTime(*value.get<QDate>(), QTime(0, 0)), def_.displayFormat);
    default:
        return plainOf(value);
    }
}

QString Field::asString() const {
    return plainOf(value());
}

QString Field::displayText() const {
    return displayOf(value());
}

QString Field::displayTextAt(int row) const {
    return displayOf(valueAt(row));
}

QString Field::editText() const {
    const DbValue current = value();
    // Date and timestamp fields are edited in their display format; numbers use the plain form, so
    // no group separators reach the editor.
    if (def_.type == FieldType::Timestamp || def_.type == FieldType::Date)
        return displayOf(current);
    return plainOf(current);
}

double Field::asFloat() const {
    const DbValue current = value();
    if (auto number = current.get<double>())
        return *number;
    if (auto number = current.get<Decimal>())
        return number->toDouble();
    if (auto number = current.get<qint64>())
        return double(*number);
    return current.toText().toDouble();
}

qint64 Field::asInteger() const {
    const DbValue current = value();
    if (auto number = current.get<qint64>())
        return *number;
    // Decimals and doubles round half away from zero and clamp at the 64-bit limit, so 2.5 gives 3
    // and -2.5 gives -3.
    if (auto number = current.get<Decimal>())
        return number->rescaled(0).units;
    if (auto number = current.get<double>())
        return Decimal::fromDouble(*number, 0).units;
    if (current.isNull())
        return 0;
    // The remaining kinds are read from their text; one that is not a whole number, spaces aside,
    // throws with that text in the message.
    bool ok = false;
    const qint64 number = current.toText().trimmed().toLongLong(&ok);
    if (!ok)
        throw DbError(QStringLiteral("'%1' não é um número inteiro válido.").arg(Win1252::toUnicode(current.toText())));
    return number;
}

Decimal Field::asDecimal() const {
    const DbValue current = value();
    if (auto number = current.get<Decimal>())
        return *number;
    // Values that are not decimals pass through double and are rounded to the field's scale.
    return Decimal::fromDouble(asFloat(), def_.scale);
}

QDateTime Field::asDateTime() const {
    const DbValue current = value();
    if (auto moment = current.get<QDateTime>())
        return *moment;
    if (auto day = current.get<QDate>())
        return QDateTime(*day, QTime(0, 0));
    return {};
}

DbValue Field::parse(const QString& text) const {
    switch (def_.type) {
    case FieldType::Text:
    case FieldType::Blob:
        return Win1252::fromUnicode(text);
    case FieldType::Decimal:
    case FieldType::Float:
    case FieldType::Integer: {
        const auto number = DisplayFormat::readNumber(text);
        if (!number)
            throw DbError(QStringLiteral("'%1' não é um número válido.").arg(text));
        // The canonical text already has the locale's separators removed, so the C-style
        // conversion reads it.
        if (def_.type == FieldType::Float)
            return number->toDouble();
        // An integer field gets a Decimal at scale 0, so decimals are rounded rather than refused:
        // "2,5" in a comma locale gives 3.
        const auto exact = Decimal::parse(*number, def_.type == FieldType::Decimal ? def_.scale : 0);
        if (!exact) // a number, but more than 64 bits hold at the field's scale
            throw DbError::valueTooLarge(QStringLiteral("O valor %1 não cabe no campo %2; nada foi gravado.")
                                             .arg(text, QString::fromLatin1(def_.name)));
        return *exact;
    }
    case FieldType::Timestamp:
    case FieldType::Date: {
        const QDate date = readDate(text);
        if (!date.isValid())
            throw DbError(QStringLiteral("'%1' não é uma data válida.").arg(text));
        // Both date kinds are stored as a QDateTime at midnight; only a day is read, and text that
        // includes a time of day does not parse.
        return QDateTime(date, QTime(0, 0));
    }
    }
    return {};
}

void Field::setValue(const DbValue& value) {
    std::uint8_t* record = owner_.writableRecord();
    // An empty byte text is stored as null rather than as an empty value.
    if (auto text = value.get<QByteArray>(); text && text->isEmpty())
        RecordCodec::setNull(slot(), record);
    else
        RecordCodec::write(slot(), record, owner_.blobs(), value);
    // The owner is told after every write, including one that makes the field null.
    owner_.fieldChanged(*this);
}

void Field::setAsBytes(const QByteArray& bytes) {
    setValue(bytes);
}

void Field::setAsString(const QString& text) {
    // Empty text always clears the field. Blank text clears non-text fields too, while text and
    // blob fields keep the spaces as their value.
    if (text.isEmpty() || (def_.type != FieldType::Text && def_.type != FieldType::Blob && text.trimmed().isEmpty()))
        setValue(DbValue());
    else
        setValue(parse(text));
}

void Field::setAsFloat(double value) {
    setValue(value);
}

void Field::setAsInteger(qint64 value) {
    setValue(value);
}

void Field::setAsDecimal(const Decimal& value) {
    setValue(value);
}

void Field::setAsDateTime(const QDateTime& moment) {
    setValue(moment);
}

void Field::clear() {
    setValue(DbValue());
}
