// Values written for a Brazilian reader whatever the machine's locale (CTest runs under C.UTF-8).
#include "platform/db/BrazilianForms.h"
#include "platform/db/DbValue.h"

#include <QtTest>

// Checks BrazilianForms::value against one data row per kind of DbValue.
class BrazilianFormsTest : public QObject {
    Q_OBJECT

private slots:
    void writesEachKindOfValue_data() {
        QTest::addColumn<DbValue>("value");
        QTest::addColumn<QString>("text");
        // Decimal{123450000000, 8} is 1234.5 at scale 8; the zeros past the 5 are dropped, giving
        // "1234,5".
        QTest::newRow("decimal, trailing zeros dropped") << DbValue(Decimal{123450000000, 8}) << "1234,5";
        QTest::newRow("negative decimal below one") << DbValue(Decimal{-12500000, 8}) << "-0,125";
        QTest::newRow("whole decimal") << DbValue(Decimal{1200, 2}) << "12";
        // A double above a thousand is written without thousands dots.
        QTest::newRow("floating point, no group separator") << DbValue(1234567.25) << "1234567,25";
        QTest::newRow("integer") << DbValue(qint64(42)) << "42";
        QTest::newRow("date") << DbValue(QDate(2026, 1, 5)) << "05/01/2026";
        // A timestamp at midnight is written as the date alone. Any other time adds hh:mm:ss.
        QTest::newRow("timestamp at midnight") << DbValue(QDateTime(QDate(2027, 3, 31), QTime(0, 0))) << "31/03/2027";
        QTest::newRow("timestamp with a time")
            << DbValue(QDateTime(QDate(2027, 3, 31), QTime(14, 5, 9))) << "31/03/2027 14:05:09";
        QTest::newRow("Windows-1252 text") << DbValue(QByteArray("Bot\xE2nica")) << QStringLiteral("Botânica");
        // A null value becomes empty text.
        QTest::newRow("null") << DbValue() << "";
    }
    void writesEachKindOfValue() {
        QFETCH(DbValue, value);
        QFETCH(QString, text);
        QCOMPARE(BrazilianForms::value(value), text);
    }
};

QTEST_MAIN(BrazilianFormsTest)

#include "BrazilianFormsTest.moc"
