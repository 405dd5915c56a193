/*
 * Turns whichever alternative a DbValue holds into plain bytes through one visitor over its
 * variant, so each stored kind has exactly one text form.
 */
#include "platform/db/DbValue.h"

QByteArray DbValue::toText() const {
    struct Visitor {
        QByteArray operator()(std::monostate) const { return {}; }
        QByteArray operator()(const QByteArray& text) const { return text; }
        QByteArray operator()(qint64 number) const { return QByteArray::number(number); }
        QByteArray operator()(const Decimal& number) const { return number.toText(); }
        // 17 significant digits are enough for any double to read back as the same value, so 0.1
        // prints as 0.10000000000000001.
        QByteArray operator()(double number) const { return QByteArray::number(number, 'g', 17); }
        QByteArray operator()(const QDateTime& moment) const {
            // Milliseconds are always written and no time zone is added.
            return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        }
        QByteArray operator()(const QDate& day) const { return day.toString(Qt::ISODate).toLatin1(); }
        QByteArray operator()(const DbValue::Blob& blob) const { return blob.bytes; }
    };
    return std::visit(Visitor{}, value_);
}
