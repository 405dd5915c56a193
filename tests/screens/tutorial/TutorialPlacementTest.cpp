/*
 * Tests TutorialPlacement, the four values that place the tutorial window, and the text file that
 * holds them. read takes a path, creates a missing file with the defaults 200, 300, 272 and 513,
 * and parses key lines; write replaces the file with a heading and four value lines; reachableOn
 * pulls a placement onto the given screen areas. Bad values raise PlacementValueError and unusable
 * paths PlacementFileError, both with Portuguese messages. Each test function gets a fresh
 * temporary folder from init, and filePath names Tutorial.ini inside it.
 */
#include "screens/tutorial/TutorialPlacement.h"
#include "screens/tutorial/PlacementFileError.h"
#include "screens/tutorial/PlacementValueError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Each key is 23 characters with its colon; read skips the 24th character and takes the rest of
// the line as the value, so "150" right after the colon reads as 50.
const QByteArray Top = "MARGEM SUPERIOR.......:";
const QByteArray Left = "MARGEM ESQUERDA.......:";
const QByteArray Height = "ALTURA................:";
const QByteArray Width = "LARGURA...............:";
const QByteArray Heading = "POSICAO E FORMATO DO TUTORIAL\r\n=============================\r\n";

// Ends every line, the last one too, with CR LF, as write does.
QByteArray lines(const QList<QByteArray>& texts) {
    QByteArray joined;
    for (const QByteArray& text : texts)
        joined += text + "\r\n";
    return joined;
}

// In the file's order: top, left, height, width.
QList<int> valuesOf(const TutorialPlacement& placement) {
    return {placement.top, placement.left, placement.height, placement.width};
}

} // namespace

class TutorialPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void missingFileIsCreatedWithTheDefaults();
    void readsTheValues_data();
    void readsTheValues();
    void valueThatIsNoWholeNumberIsRefused_data();
    void valueThatIsNoWholeNumberIsRefused();
    void writesTheSixLinesInTheirOrder_data();
    void writesTheSixLinesInTheirOrder();
    void fileThatCannotBeUsedIsReported_data();
    void fileThatCannotBeUsedIsReported();
    void placementFileLiesOnDriveC();
    void placementOutOfReachIsBroughtOntoAScreen_data();
    void placementOutOfReachIsBroughtOntoAScreen();

private:
    QString filePath() const { return folder_->filePath(QStringLiteral("Tutorial.ini")); }
    void writeFile(const QByteArray& content) const;
    QByteArray fileContent() const;

    std::unique_ptr<QTemporaryDir> folder_;
};

void TutorialPlacementTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TutorialPlacementTest::writeFile(const QByteArray& content) const {
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray TutorialPlacementTest::fileContent() const {
    QFile file(filePath());
    // A marker rather than an empty array, so a missing or unreadable file shows up in a
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Reading a missing file both returns the defaults and writes them out in the standard layout.
void TutorialPlacementTest::missingFileIsCreatedWithTheDefaults() {
    QCOMPARE(valuesOf(TutorialPlacement::read(filePath())), (QList<int>{200, 300, 272, 513}));
    QCOMPARE(fileContent(), QByteArray("POSICAO E FORMATO DO TUTORIAL\r\n"
                                       "=============================\r\n"
                                       "MARGEM SUPERIOR.......: 200\r\n"
                                       "MARGEM ESQUERDA.......: 300\r\n"
                                       "ALTURA................: 272\r\n"
                                       "LARGURA...............: 513\r\n"));
}

// Leading blanks in the value are accepted, so " 150" after the skipped character reads as 150,
// and so are signs, "-0" giving 0. A later line overrides an earlier one and keys may come in any
// order. A key with a blank before it, in lower case or without its colon matches nothing. A bare
// LF and a missing last break are fine, and absent keys keep their defaults.
void TutorialPlacementTest::readsTheValues_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("as written") << Heading + lines({Top + " 010", Left + " 020", Height + " 030", Width + " 1040"})
                                << QList<int>{10, 20, 30, 1040};
    QTest::newRow("two blanks") << lines({Top + "  150"}) << QList<int>{150, 300, 272, 513};
    QTest::newRow("24th character skipped") << lines({Top + "150", Left + "x77"}) << QList<int>{50, 77, 272, 513};
    QTest::newRow("signs") << lines({Top + " -8", Left + " +12", Height + " -0"}) << QList<int>{-8, 12, 0, 513};
    QTest::newRow("later line wins") << lines({Top + " 1", Width + " 2", Top + " 3"}) << QList<int>{3, 300, 272, 2};
    QTest::newRow("other order") << lines({Width + " 4", Height + " 3", Left + " 2", Top + " 1"})
                                 << QList<int>{1, 2, 3, 4};
    QTest::newRow("missing keys keep defaults") << Heading + lines({Height + " 99"}) << QList<int>{200, 300, 99, 513};
    QTest::newRow("lines of no key ignored")
        << lines({"", " " + Top + " 1", "margem superior.......: 2", "MARGEM SUPERIOR....... 3", Left + " 5"})
        << QList<int>{200, 5, 272, 513};
    QTest::newRow("line feeds, no last line break") << Top + " 7\n" + Left + " 8" << QList<int>{7, 8, 272, 513};
    QTest::newRow("empty file") << QByteArray() << QList<int>{200, 300, 272, 513};
}

void TutorialPlacementTest::readsTheValues() {
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, values);
    writeFile(content);
    QCOMPARE(valuesOf(TutorialPlacement::read(filePath())), values);
    // Reading an existing file leaves its bytes as they were, even when keys are missing or the
    // file is empty.
    QCOMPARE(fileContent(), content);
}

// Only leading blanks are allowed: a trailing blank, a decimal comma, a lone sign, 2147483648 (one
// above the largest 32-bit int) and letters are all refused, and the message quotes the value
// after the skipped character exactly as it stands.
void TutorialPlacementTest::valueThatIsNoWholeNumberIsRefused_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("'%1' não é um valor inteiro válido");
    QTest::newRow("letters") << Left + " abc" << invalid.arg(u"abc");
    QTest::newRow("empty") << Height + " " << invalid.arg(QString());
    QTest::newRow("key alone") << Width << invalid.arg(QString());
    QTest::newRow("trailing blank") << Top + " 150 " << invalid.arg(u"150 ");
    QTest::newRow("blanks alone") << Top + "   " << invalid.arg(u"  ");
    QTest::newRow("decimal") << Top + " 12,5" << invalid.arg(u"12,5");
    QTest::newRow("sign alone") << Top + " -" << invalid.arg(u"-");
    QTest::newRow("beyond 32 bits") << Top + " 2147483648" << invalid.arg(u"2147483648");
    // The single byte comes back as ê in the message, so the file is read one byte per character,
    // not as UTF-8.
    QTest::newRow("accented") << Top + " tr\xEAs" << invalid.arg(u"três");
}

void TutorialPlacementTest::valueThatIsNoWholeNumberIsRefused() {
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    // The bad line sits between two valid ones, so the whole read fails instead of keeping the
    // good values.
    writeFile(Heading + lines({Top + " 001", line, Width + " 002"}));
    try {
        TutorialPlacement::read(filePath());
        QFAIL("the value was accepted");
    } catch (const PlacementValueError& error) {
        QCOMPARE(error.message(), message);
        // what() carries the same text as message(), encoded as UTF-8.
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// Values are zero-padded to three digits with the sign in front, so -8 becomes "-008", while
// longer values such as 1024 or -1234 are written whole; the smallest int is spelled -2147483647 -
// 1 because 2147483648 does not fit an int literal.
void TutorialPlacementTest::writesTheSixLinesInTheirOrder_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QByteArray>("valueLines");
    QTest::newRow("padded and negative") << QList<int>{5, -8, 50, 1024}
                                         << lines({Top + " 005", Left + " -008", Height + " 050", Width + " 1024"});
    QTest::newRow("zero and wide") << QList<int>{0, 999, -1234, -2147483647 - 1}
                                   << lines({Top + " 000", Left + " 999", Height + " -1234", Width + " -2147483648"});
}

void TutorialPlacementTest::writesTheSixLinesInTheirOrder() {
    QFETCH(QList<int>, values);
    QFETCH(QByteArray, valueLines);
    // The file starts longer than what write produces, so the comparison shows that write replaces
    // the whole file rather than overwriting only its start.
    writeFile(lines({Width + " 1", Top + " 2", "a longer file than the one written next", "", "", "", "", ""}));
    TutorialPlacement placement;
    placement.top = values[0];
    placement.left = values[1];
    placement.height = values[2];
    placement.width = values[3];
    placement.write(filePath());
    QCOMPARE(fileContent(), Heading + valueLines);
    // What write produced reads back to the same four values.
    QCOMPARE(valuesOf(TutorialPlacement::read(filePath())), values);
}

// Reading through a missing folder reports a failure to write, since read creates a missing file;
// reading a folder reports a failure to read; writing reports a failure to write in both cases.
void TutorialPlacementTest::fileThatCannotBeUsedIsReported_data() {
    QTest::addColumn<bool>("reading");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("reason");
    const QString missing = QStringLiteral("a pasta não existe");
    const QString folder = QStringLiteral("é uma pasta");
    QTest::newRow("missing folder, read") << true << QStringLiteral("missing/Tutorial.ini")
                                          << QStringLiteral("Não foi possível gravar o arquivo ") << missing;
    QTest::newRow("missing folder, write") << false << QStringLiteral("missing/Tutorial.ini")
                                           << QStringLiteral("Não foi possível gravar o arquivo ") << missing;
    QTest::newRow("a folder, read") << true << QStringLiteral("folder")
                                    << QStringLiteral("Não foi possível ler o arquivo ") << folder;
    QTest::newRow("a folder, write") << false << QStringLiteral("folder")
                                     << QStringLiteral("Não foi possível gravar o arquivo ") << folder;
}

// The system's reason is told in Portuguese whatever the machine's language.
void TutorialPlacementTest::fileThatCannotBeUsedIsReported() {
    QFETCH(bool, reading);
    QFETCH(QString, path);
    QFETCH(QString, messageStart);
    QFETCH(QString, reason);
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("folder")));
    const QString localPath = folder_->filePath(path);
    try {
        if (reading)
            TutorialPlacement::read(localPath);
        else
            TutorialPlacement().write(localPath);
        QFAIL("the failure went unreported");
    } catch (const PlacementFileError& error) {
        // The message is the start, the native path, a colon and a blank, then the reason.
        QCOMPARE(error.message(), messageStart + QDir::toNativeSeparators(localPath) + QStringLiteral(": ") + reason);
    }
    // Neither call creates the missing folder.
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("missing"))));
}

void TutorialPlacementTest::placementFileLiesOnDriveC() {
    qputenv("QUINTARA_DRIVE_ROOT", folder_->path().toLocal8Bit());
    // defaultWindowsPath is fixed; localPath maps drive c under the drive root, in lower case and
    // with forward slashes.
    QCOMPARE(TutorialPlacement::defaultWindowsPath(), QStringLiteral("c:\\quintara\\Tutorial.ini"));
    QCOMPARE(TutorialPlacement::localPath(), folder_->path() + QStringLiteral("/c/quintara/tutorial.ini"));
    // Unset so later tests do not see this drive root.
    qunsetenv("QUINTARA_DRIVE_ROOT");
}

// With one 1280-wide screen, left 1181 leaves only 99 columns in view, so the window moves until
// its right edge meets the screen's, 1280 - 513 = 767. Left 1000 on both screens keeps 280 columns
// on the first and stays. A top of -1 goes to 0. Left 1300 falls in the gap from 1280 to 1380 and
// moves to the second screen's corner, top 100 and left 1380. A size of 32767 is cut to 1024 by
// 1280. With no screens, everything stays as stored.
void TutorialPlacementTest::placementOutOfReachIsBroughtOntoAScreen_data() {
    // two screens side by side, the second lower and with a panel on its left
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1380, 100, 1820, 1080)};
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr int Most = std::numeric_limits<int>::max();
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QList<int>>("stored"); // top, left, height, width
    QTest::addColumn<QList<int>>("placed");
    QTest::newRow("on a screen: as it is")
        << screens << QList<int>{200, 300, 272, 513} << QList<int>{200, 300, 272, 513};
    QTest::newRow("on the second screen")
        << screens << QList<int>{150, 2000, 272, 513} << QList<int>{150, 2000, 272, 513};
    QTest::newRow("negative") << screens << QList<int>{-500, -800, 272, 513} << QList<int>{0, 0, 272, 513};
    QTest::newRow("partly beyond the right edge: as it is")
        << screens << QList<int>{200, 1000, 272, 513} << QList<int>{200, 1000, 272, 513};
    QTest::newRow("too little of it on the screen")
        << QList<QRect>{screens[0]} << QList<int>{200, 1181, 272, 513} << QList<int>{200, 767, 272, 513};
    QTest::newRow("title bar above the screen")
        << screens << QList<int>{-1, 300, 272, 513} << QList<int>{0, 300, 272, 513};
    QTest::newRow("in the gap between the screens, nearer the second")
        << screens << QList<int>{40, 1300, 272, 513} << QList<int>{100, 1380, 272, 513};
    // Here left + width and top + height go past the int range, yet the result still lies on the
    // first screen.
    QTest::newRow("32-bit extremes") << screens << QList<int>{Least, Most, Most, Least}
                                     << QList<int>{0, 1080, 1024, 200};
    QTest::newRow("larger than the screen")
        << QList<QRect>{screens[0]} << QList<int>{0, 0, 32767, 32767} << QList<int>{0, 0, 1024, 1280};
    // A zero size is raised to the minimum height and width.
    QTest::newRow("no size") << screens << QList<int>{200, 300, 0, 0}
                             << QList<int>{200, 300, TutorialPlacement::MinimumHeight, TutorialPlacement::MinimumWidth};
    QTest::newRow("no screens: as it is") << QList<QRect>{} << QList<int>{-5, -5, 0, 0} << QList<int>{-5, -5, 0, 0};
}

void TutorialPlacementTest::placementOutOfReachIsBroughtOntoAScreen() {
    QFETCH(QList<QRect>, areas);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, placed);
    TutorialPlacement placement;
    placement.top = stored[0];
    placement.left = stored[1];
    placement.height = stored[2];
    placement.width = stored[3];
    // reachableOn returns the adjusted placement, compared here in file order.
    QCOMPARE(valuesOf(placement.reachableOn(areas)), placed);
}

// No GUI application is needed, since screens are passed in as rectangles.
QTEST_GUILESS_MAIN(TutorialPlacementTest)

#include "TutorialPlacementTest.moc"
