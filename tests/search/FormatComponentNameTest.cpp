/*
 * Checks accent folding and component-name normalisation on Windows-1252 byte strings, the
 * encoding the database holds. One slot walks all 256 byte values against a table of thirty
 * accented letters. Table-driven slots then compare FoldAccents and FormatComponentName with
 * expected rows. The last slot checks that FormatComponentName keeps the length, and that
 * normalising any prefix gives that same prefix of the whole result.
 */
#include "search/FormatComponentName.h"
#include "platform/text/Win1252.h"
#include "search/FoldAccents.h"

#include <QTest>

namespace {

// Rows are written as readable text and handed to the functions as the Windows-1252 bytes the database holds.
QByteArray bytes(const char* utf8) {
    return Win1252::fromUnicode(QString::fromUtf8(utf8));
}

} // namespace

class NameNormalisationTest : public QObject {
    Q_OBJECT

private slots:
    void foldsExactlyTheThirtyAccentedLetters();
    void foldAccents_data();
    void foldAccents();
    void formatComponentName_data();
    void formatComponentName();
    void normalFormOfAPrefixIsThePrefixOfTheNormalForm_data();
    void normalFormOfAPrefixIsThePrefixOfTheNormalForm();
};

void NameNormalisationTest::foldsExactlyTheThirtyAccentedLetters() {
    // The plain letter at the same position is the fold of each accented one, small for capitals
    // and small letters alike: 'À' at position 0 gives 'a', and 'Ç' at position 4 gives 'c'.
    const QByteArray accented = bytes("ÀÁÂÃÇÉÊÍÑÓÔÕÚÛÜàáâãçéêíñóôõúûü");
    const QByteArray plain = "aaaaceeinooouuuaaaaceeinooouuu";
    // Thirty single bytes show that each letter converted to one Windows-1252 byte, so positions
    // line up with the plain table.
    QCOMPARE(accented.size(), 30);
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        const qsizetype position = accented.indexOf(byte);
        // Any byte not in the table, including NUL and plain capitals, must come back unchanged.
        const QByteArray expected(1, position < 0 ? byte : plain.at(position));
        QVERIFY2(FoldAccents(QByteArray(1, byte)) == expected, qPrintable(QString::number(code)));
    }
}

void NameNormalisationTest::foldAccents_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("folded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("plain capitals stay capitals") << bytes("ABC xyz 5%") << bytes("ABC xyz 5%");
    // Table capitals fold to small plain letters ('Ó' to 'o'), while unaccented capitals such as
    // the leading 'A' keep their case.
    QTest::newRow("accents inside words") << bytes("Ação Ópio Ümlaut") << bytes("Acao opio umlaut");
    QTest::newRow("accents outside the table") << bytes("ÄÈÌÒÙäèìòùýÿ") << bytes("ÄÈÌÒÙäèìòùýÿ");
}

void NameNormalisationTest::foldAccents() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, folded);
    QCOMPARE(FoldAccents(text), folded);
}

void NameNormalisationTest::formatComponentName_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("normal");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one letter") << bytes("a") << bytes("A");
    // A table letter folds to its small plain form even in first position and is then not
    // capitalised, so "ácido" starts with 'a'.
    QTest::newRow("one accented letter") << bytes("á") << bytes("a");
    QTest::newRow("capitals") << bytes("CAMOMILA") << bytes("Camomila");
    QTest::newRow("capitals inside") << bytes("flor de CAMOMILA") << bytes("Flor de camomila");
    QTest::newRow("accented capital at the end") << bytes("MARACUJÁ") << bytes("Maracuja");
    QTest::newRow("small accents") << bytes("Guaraná em pó") << bytes("Guarana em po");
    QTest::newRow("accented first letter") << bytes("ácido acético") << bytes("acido acetico");
    QTest::newRow("accented first capital") << bytes("ÁCIDO") << bytes("acido");
    QTest::newRow("accented capitals inside") << bytes("ÓLEO DE AMÊNDOAS") << bytes("oleo de amendoas");
    // Bytes outside the table keep their case anywhere, and the first 'p' is still capitalised.
    QTest::newRow("outside the table keeps its case") << bytes("pÈra ä") << bytes("PÈra ä");
    QTest::newRow("A diaeresis alone") << bytes("Ä") << bytes("Ä");
    QTest::newRow("y diaeresis alone") << bytes("ÿ") << bytes("ÿ");
    QTest::newRow("digits and punctuation") << bytes("extrato seco 5%") << bytes("Extrato seco 5%");
    // A leading blank takes the first position, so 'v' stays small and no vitamin capital is
    // given.
    QTest::newRow("leading blank") << bytes(" vitamina c") << bytes(" vitamina c");
    QTest::newRow("trailing blanks") << bytes("SENE  ") << bytes("Sene  ");
    // When the name starts with "vitamina" in any case, the tenth character (index 9) is
    // capitalised: in "VITAMINA c" index 8 is the blank and index 9 'c' becomes 'C'.
    QTest::newRow("vitamin") << bytes("VITAMINA c") << bytes("Vitamina C");
    QTest::newRow("vitamin with digits") << bytes("vitamina b12") << bytes("Vitamina B12");
    QTest::newRow("vitamin then words") << bytes("vitamina e natural") << bytes("Vitamina E natural");
    QTest::newRow("vitamin word alone") << bytes("vitamina") << bytes("Vitamina");
    QTest::newRow("vitamin word and blank") << bytes("vitamina ") << bytes("Vitamina ");
    QTest::newRow("nine characters") << bytes("vitaminac") << bytes("Vitaminac");
    // The ninth character need not be a blank: here '-' sits at index 8, and 'b' at index 9
    // becomes 'B'.
    QTest::newRow("any ninth character") << bytes("vitamina-b1") << bytes("Vitamina-B1");
    // The tenth character is a blank, so nothing is capitalised and the later 'b' stays small.
    QTest::newRow("tenth character blank") << bytes("vitaminas do complexo b") << bytes("Vitaminas do complexo b");
    // An accented tenth letter from the table folds to small 'c' instead of being capitalised.
    QTest::newRow("accented vitamin letter") << bytes("VITAMINA ç") << bytes("Vitamina c");
}

void NameNormalisationTest::formatComponentName() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, normal);
    QCOMPARE(FormatComponentName(text), normal);
}

void NameNormalisationTest::normalFormOfAPrefixIsThePrefixOfTheNormalForm_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("vitamin") << bytes("VITAMINA c forte");
    QTest::newRow("any ninth character") << bytes("vitamina-b1");
    QTest::newRow("accents") << bytes("ÁCIDO ACÉTICO glacial");
    QTest::newRow("outside the table") << bytes("ÄLOE È vera");
}

void NameNormalisationTest::normalFormOfAPrefixIsThePrefixOfTheNormalForm() {
    QFETCH(QByteArray, text);
    const QByteArray whole = FormatComponentName(text);
    // Equal lengths let each prefix of the input be compared with the same-length prefix of the
    // result.
    QCOMPARE(whole.size(), text.size());
    // Every length from 0 to the whole is tried. For "vitamina-b1", the ten-character prefix
    // "vitamina-b" must give "Vitamina-B", so the vitamin capital depends only on characters up to
    // index 9.
    for (qsizetype length = 0; length <= text.size(); ++length)
        QCOMPARE(FormatComponentName(text.left(length)), whole.left(length));
}

QTEST_GUILESS_MAIN(NameNormalisationTest)

#include "FormatComponentNameTest.moc"
