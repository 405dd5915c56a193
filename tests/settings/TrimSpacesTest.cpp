/*
 * Checks that TrimSpaces removes only the blank byte from both ends of a byte string: a string of
 * blanks becomes empty, while inner blanks, tabs and the Windows-1252 no-break space byte stay.
 */
#include "settings/TrimSpaces.h"

#include <QTest>

class TrimSpacesTest : public QObject {
    Q_OBJECT

private slots:
    void removesOnlyOuterBlanks_data();
    void removesOnlyOuterBlanks();
};

void TrimSpacesTest::removesOnlyOuterBlanks_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("blanks only") << QByteArray("    ") << QByteArray();
    QTest::newRow("both ends") << QByteArray("  srv 01  ") << QByteArray("srv 01");
    QTest::newRow("inner blanks stay") << QByteArray("a  b") << QByteArray("a  b");
    QTest::newRow("tabs stay") << QByteArray("\tsrv\t") << QByteArray("\tsrv\t");
    // The blanks outside the tabs go but those inside stay, since trimming stops at the first byte
    // that is not a blank.
    QTest::newRow("blanks outside tabs go") << QByteArray(" \t x \t ") << QByteArray("\t x \t");
    QTest::newRow("no-break space stays") << QByteArray("\xA0x\xA0") << QByteArray("\xA0x\xA0");
}

void TrimSpacesTest::removesOnlyOuterBlanks() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QCOMPARE(TrimSpaces(text), trimmed);
}

QTEST_GUILESS_MAIN(TrimSpacesTest)

#include "TrimSpacesTest.moc"
