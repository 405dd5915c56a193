/*
 * Table-driven checks of three session text helpers: the stored credential encoding, the account
 * name that must fit a fifty-character buffer, and the last-activity line. Each data slot lists an
 * input and its expected bytes, and the matching slot compares the helper's result with them.
 */
#include "platform/text/Win1252.h"
#include "session/EncodeCredential.h"
#include "session/GetWindowsUserName.h"
#include "session/LastActivityText.h"

#include <QTest>

// The session's pure texts: the stored credential encoding, the account name and the last-activity mark.
class SessionTextsTest : public QObject {
    Q_OBJECT

private slots:
    void encodeCredential_data();
    void encodeCredential();
    void accountNameMustFitTheFiftyCharacterBuffer_data();
    void accountNameMustFitTheFiftyCharacterBuffer();
    void lastActivityText_data();
    void lastActivityText();
};

void SessionTextsTest::encodeCredential_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Each input byte gives two output characters, so the output is twice as long; "SENHA" yields
    // ten.
    QTest::newRow("one letter") << QByteArray("A") << QByteArray("AK");
    QTest::newRow("three letters") << QByteArray("ABC") << QByteArray("BKBCAK");
    QTest::newRow("password") << QByteArray("SENHA") << QByteArray("AKECHCCKJK");
    QTest::newRow("accented letter") << Win1252::fromUnicode(QStringLiteral("JOSÉ")) << QByteArray("EKJOHKFC");
    QTest::newRow("one accented letter") << Win1252::fromUnicode(QStringLiteral("É")) << QByteArray("EO");
    // Thirty-six characters yield seventy-two, so the encoding sets no length limit.
    QTest::newRow("36 characters, encoded whole")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
        << QByteArray("MKMBLJLBKJKBJJJBIJIBNBMKMCLKLCKKKCJKJCIKICHKHCGKGCFKFCEKECDKDCCKCCBKBCAK");
}

void SessionTextsTest::encodeCredential() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodeCredential(text), encoded);
}

void SessionTextsTest::accountNameMustFitTheFiftyCharacterBuffer_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("given");
    QTest::newRow("usual") << QByteArray("maria") << QByteArray("maria");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Forty-nine characters leave room for the terminating NUL. At fifty the name is given as
    // empty rather than cut.
    QTest::newRow("49 characters and the NUL fill the buffer") << QByteArray(49, 'x') << QByteArray(49, 'x');
    QTest::newRow("50 characters do not fit") << QByteArray(50, 'x') << QByteArray();
    QTest::newRow("far too long") << QByteArray(80, 'x') << QByteArray();
    // An embedded NUL ends the name, so only "ana" remains of the seven bytes.
    QTest::newRow("cut at the first NUL") << QByteArray("ana\0lia", 7) << QByteArray("ana");
    QTest::newRow("accented") << Win1252::fromUnicode(QStringLiteral("joão"))
                              << Win1252::fromUnicode(QStringLiteral("joão"));
}

void SessionTextsTest::accountNameMustFitTheFiftyCharacterBuffer() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, given);
    QCOMPARE(accountNameFitting50(name), given);
}

void SessionTextsTest::lastActivityText_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QByteArray>("text");
    // The line is "Ultima atividade: " followed by day, month and two-digit year, then hours,
    // minutes and seconds, each zero-padded to two digits: 2005 shows as 05 and 1999 as 99.
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 6), QTime(15, 3, 9))
                               << QByteArray("Ultima atividade: 06/12/26 15:03:09");
    QTest::newRow("morning, new century")
        << QDateTime(QDate(2005, 2, 1), QTime(7, 8, 0)) << QByteArray("Ultima atividade: 01/02/05 07:08:00");
    QTest::newRow("midnight") << QDateTime(QDate(1999, 10, 31), QTime(0, 0, 59))
                              << QByteArray("Ultima atividade: 31/10/99 00:00:59");
}

void SessionTextsTest::lastActivityText() {
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, text);
    QCOMPARE(LastActivityText(now), text);
}

QTEST_GUILESS_MAIN(SessionTextsTest)

#include "SessionTextsTest.moc"
