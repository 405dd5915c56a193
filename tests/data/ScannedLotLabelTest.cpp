// Lot labels read by a barcode reader: the lot and expiry of a GS1 element string, and a lot typed by hand
// left as it is.
#include "data/ScannedLotLabel.h"

#include <QtTest>

namespace {
// The group separator that ends a variable-length element, such as a lot that is not last.
const QString Gs = QString(QChar(0x1D));
// Fixed reference day passed to read, so expiry results do not depend on the clock.
const QDate Today(2026, 12, 13);
} // namespace

class ScannedLotLabelTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLotAndExpiry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("lot");
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<QByteArray>("gtin");
        const QByteArray gtin("07891234567895");
        // AI 01 carries the 14-digit GTIN and AI 17 a YYMMDD expiry, so 271231 gives 2027-12-31.
        // The lot under AI 10 needs no separator when it comes last.
        QTest::newRow("no separator, lot last") << "0107891234567895"
                                                   "17271231"
                                                   "10L2301-A"
                                                << QByteArray("L2301-A") << QDate(2027, 12, 31) << gtin;
        QTest::newRow("lot first, separator after it") << "10L2301-A" + Gs +
                                                              "0107891234567895"
                                                              "17271231"
                                                       << QByteArray("L2301-A") << QDate(2027, 12, 31) << gtin;
        // A leading separator is skipped, and the one after the lot ends it, so the serial under
        // AI 21 is not added to the lot. With no AI 17 the expiry stays empty.
        QTest::newRow("leading FNC1, serial after the lot") << Gs +
                                                                   "0107891234567895"
                                                                   "10ABC" +
                                                                   Gs + "21X99"
                                                            << QByteArray("ABC") << QDate() << gtin;
        // The visible control picture of the separator must be accepted in its place.
        QTest::newRow("the separator's symbol, as the field shows it")
            << "0107891234567895"
               "10ABC" +
                   QString(QChar(0x241D)) + "17280615"
            << QByteArray("ABC") << QDate(2028, 6, 15) << gtin;
        // The ]C1 prefix is skipped. Day 00 reads as the month's last day, so 270300 gives
        // 2027-03-31. Without AI 01 the GTIN stays empty.
        QTest::newRow("symbology identifier")
            << "]C110LOTE7" + Gs + "17270300" << QByteArray("LOTE7") << QDate(2027, 3, 31) << QByteArray();
        QTest::newRow("parenthesised") << "(01)07891234567895(17)270930(10)FV-88" << QByteArray("FV-88")
                                       << QDate(2027, 9, 30) << gtin;
        // The production date under AI 11 is passed over. Against the 2026 reference day, year 99
        // becomes 1999, not 2099.
        QTest::newRow("parenthesised, production date too")
            << "(01)07891234567895(11)250101(10)AB 12(17)991231" << QByteArray("AB 12") << QDate(1999, 12, 31) << gtin;
        QTest::newRow("no lot on the label")
            << "(01)07891234567895(17)270930" << QByteArray() << QDate(2027, 9, 30) << gtin;
    }
    void readsTheLotAndExpiry() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, lot);
        QFETCH(QDate, expiry);
        QFETCH(QByteArray, gtin);
        const std::optional<ScannedLotLabel> label = ScannedLotLabel::read(typed, Today);
        QVERIFY(label);
        QCOMPARE(label->lot, lot);
        QCOMPARE(label->expiry.value_or(QDate()), expiry);
        QCOMPARE(label->gtin, gtin);
    }

    void aLotTypedByHandIsNoLabel_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain lot") << "L2301";
        QTest::newRow("lot that looks like AI 10") << "10A5";
        // Only the final digit differs from the valid GTIN above, so the check digit fails and the
        // whole text counts as typed by hand.
        QTest::newRow("digits that look like AI 01, wrong check digit") << "0107891234567896"
                                                                           "10ABC";
        QTest::newRow("parentheses of a lot") << "(A)123";
        QTest::newRow("unknown AI in brackets") << "(99)123";
        // Month 13 makes the expiry impossible, which rejects the whole label rather than dropping
        // only the date.
        QTest::newRow("impossible expiry") << "(01)07891234567895(17)271331(10)A";
        // Twenty-one characters, one more than GS1 allows for a lot.
        QTest::newRow("lot longer than GS1 allows") << "(10)ABCDEFGHIJKLMNOPQRSTU";
        QTest::newRow("empty") << "";
    }
    void aLotTypedByHandIsNoLabel() {
        QFETCH(QString, typed);
        QVERIFY(!ScannedLotLabel::read(typed, Today));
    }
};

QTEST_MAIN(ScannedLotLabelTest)

#include "ScannedLotLabelTest.moc"
