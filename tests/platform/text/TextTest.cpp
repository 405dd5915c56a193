/*
 * Tests Win1252's conversions between single bytes and Unicode, and AsciiCase's changes of letter
 * case. The round-trip rows pair bytes with code points, including the five undefined bytes, which
 * map to the C1 code point of the same value; that way every byte survives toUnicode followed by
 * fromUnicode. Characters with no byte in the code page become '?'. The case tests check that only
 * A to Z and a to z change.
 */
#include "platform/text/AsciiCase.h"
#include "platform/text/Win1252.h"

#include <QSet>
#include <QTest>

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void byteMapsToItsCharacterAndBack_data();
    void byteMapsToItsCharacterAndBack();
    void everyByteSurvivesTheRoundTrip();
    void characterOutsideTheCodePageBecomesQuestionMark_data();
    void characterOutsideTheCodePageBecomesQuestionMark();
    void caseChangesTouchOnlyAsciiLetters_data();
    void caseChangesTouchOnlyAsciiLetters();
};

// 0x80 to 0x9F are not Latin-1 here: the euro sign and the quotes get their own code points, while
// the undefined bytes pass through unchanged.
void TextTest::byteMapsToItsCharacterAndBack_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");
    QTest::newRow("nul") << 0x00 << 0x0000;
    QTest::newRow("ascii letter") << 0x41 << 0x0041;
    QTest::newRow("delete") << 0x7F << 0x007F;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("undefined 0x81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("ellipsis") << 0x85 << 0x2026;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("undefined 0x8D") << 0x8D << 0x008D;
    QTest::newRow("undefined 0x8F") << 0x8F << 0x008F;
    QTest::newRow("undefined 0x90") << 0x90 << 0x0090;
    QTest::newRow("right single quote") << 0x92 << 0x2019;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("undefined 0x9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("a tilde") << 0xE3 << 0x00E3;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TextTest::byteMapsToItsCharacterAndBack() {
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    // The cast keeps bytes above 127 as the same bit pattern in the one-byte array.
    const QByteArray bytes(1, static_cast<char>(byte));
    const QString text = Win1252::toUnicode(bytes);
    QCOMPARE(text, QString(QChar(codePoint)));
    QCOMPARE(Win1252::fromUnicode(text), bytes);
}

// 256 distinct characters from 256 bytes show the mapping is one-to-one, which is what lets
// fromUnicode restore every byte.
void TextTest::everyByteSurvivesTheRoundTrip() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = Win1252::toUnicode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    QCOMPARE(Win1252::fromUnicode(text), all);
}

// A character outside the basic plane becomes one '?', not one per surrogate. C1 code points whose
// bytes the code page gives to other characters, and a lone surrogate, also become '?'.
void TextTest::characterOutsideTheCodePageBecomesQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin extended") << QStringLiteral("A\u0100B") << QByteArray("A?B");
    QTest::newRow("cjk") << QStringLiteral("x\u4E2Dy") << QByteArray("x?y");
    QTest::newRow("outside the basic plane is one character") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("C1 control the code page replaced") << QStringLiteral("\u0080\u0098") << QByteArray("??");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // ç, ã and the euro sign map to the bytes 0xE7, 0xE3 and 0x80 shown.
    QTest::newRow("accents the code page holds") << QStringLiteral("ção€") << QByteArray("\xE7\xE3o\x80");
}

void TextTest::characterOutsideTheCodePageBecomesQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Win1252::fromUnicode(text), bytes);
}

// @ [ ` { sit just outside the two letter ranges and must not change. Accented and high bytes keep
// their case, even where the code page pairs them as upper and lower case.
void TextTest::caseChangesTouchOnlyAsciiLetters_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("upper");
    QTest::addColumn<QByteArray>("lower");
    QTest::newRow("letters") << QByteArray("abcXYZ") << QByteArray("ABCXYZ") << QByteArray("abcxyz");
    QTest::newRow("neighbours of the letter ranges") << QByteArray("@[`{") << QByteArray("@[`{") << QByteArray("@[`{");
    QTest::newRow("accented letters keep their case")
        << QByteArray("a\xE7\xE3o \xC7\xC3O") << QByteArray("A\xE7\xE3O \xC7\xC3O")
        << QByteArray("a\xE7\xE3o \xC7\xC3o");
    QTest::newRow("high bytes") << QByteArray("\x8A\x9A\xDF\xFF") << QByteArray("\x8A\x9A\xDF\xFF")
                                << QByteArray("\x8A\x9A\xDF\xFF");
}

// Each row is checked in both directions.
void TextTest::caseChangesTouchOnlyAsciiLetters() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, upper);
    QFETCH(QByteArray, lower);
    QCOMPARE(AsciiCase::upper(text), upper);
    QCOMPARE(AsciiCase::lower(text), lower);
}

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TextTest)

#include "TextTest.moc"
