/*
 * Tests for mapping Windows paths under a drive root taken from an environment variable, for
 * finding the executable's folder, and for a line reader that splits a device's bytes at CR, LF or
 * CR LF. The path tests set the variable for each row, and cleanup unsets it so no root leaks into
 * a later row. The reader tests call next() until it returns nothing: once over an in-memory
 * buffer, and once over FailingDevice, which fails after its bytes run out. The whole class is
 * skipped on Windows.
 */
#include "FailingDevice.h"
#include "platform/files/DrivePath.h"
#include "platform/files/ExecutableFolder.h"
#include "platform/files/TextLineReader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// The variable the tests set to choose the drive root, and unset to get the default.
const QByteArray DriveRootVariable = "QUINTARA_DRIVE_ROOT";

// Collects lines until next() returns an empty optional. The device must already be open for
// reading.
QList<QByteArray> allLines(QIODevice& device) {
    QList<QByteArray> lines;
    TextLineReader reader(device);
    while (const std::optional<QByteArray> line = reader.next())
        lines.append(*line);
    return lines;
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsPathMapsUnderTheDriveRoot_data();
    void windowsPathMapsUnderTheDriveRoot();
    void driveRootDefaultsToTheHomeFolder_data();
    void driveRootDefaultsToTheHomeFolder();
    void executableFolderEndsInASeparator();
    void linesEndAtAnyWindowsLineBreak_data();
    void linesEndAtAnyWindowsLineBreak();
    void readErrorKeepsTheLinesReadBeforeIt();
};

// Skips every test on Windows, where paths are used as they stand.
void FilesTest::initTestCase() {
#ifdef Q_OS_WIN
    QSKIP("Windows paths are used as they stand there");
#endif
}

// Unsets the root after each row so the next one starts from the default.
void FilesTest::cleanup() {
    qunsetenv(DriveRootVariable);
}

void FilesTest::windowsPathMapsUnderTheDriveRoot_data() {
    QTest::addColumn<QString>("driveRoot");
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("local");
    // In these rows the drive letter becomes a lower-case folder under the root, every path part
    // is lower-cased, and backslashes become slashes.
    const QString root = QStringLiteral("/srv/drives");
    QTest::newRow("path file") << root << QStringLiteral("c:\\quintara\\CaminhoGDS.txt")
                               << QStringLiteral("/srv/drives/c/quintara/caminhogds.txt");
    QTest::newRow("upper-case drive") << root << QStringLiteral("C:\\QUINTARA\\TUTORIAL.BD")
                                      << QStringLiteral("/srv/drives/c/quintara/tutorial.bd");
    // Mixed and doubled separators collapse to single slashes.
    QTest::newRow("mixed and doubled separators")
        << root << QStringLiteral("D:/Mixed\\\\Seps/X.TXT") << QStringLiteral("/srv/drives/d/mixed/seps/x.txt");
    // Lower-casing covers accented letters as well, so Ç, Ã and Í come out as ç, ã and í.
    QTest::newRow("accented names") << root << QStringLiteral("E:\\Pasta AÇÃO\\Índice.TXT")
                                    << QStringLiteral("/srv/drives/e/pasta ação/índice.txt");
    // Without a drive letter the path goes straight under the root, whether it starts with a
    // backslash or not.
    QTest::newRow("no drive, rooted") << root << QStringLiteral("\\Quintara\\Tutorial.ini")
                                      << QStringLiteral("/srv/drives/quintara/tutorial.ini");
    QTest::newRow("no drive, relative") << root << QStringLiteral("Sub\\File.TXT")
                                        << QStringLiteral("/srv/drives/sub/file.txt");
    QTest::newRow("dots resolve") << root << QStringLiteral("C:\\a\\.\\b\\..\\C.txt")
                                  << QStringLiteral("/srv/drives/c/a/c.txt");
    // ".." cannot climb above the drive folder: c:\..\..\etc\passwd stays under /srv/drives/c.
    QTest::newRow("parent of the drive stays on the drive")
        << root << QStringLiteral("c:\\..\\..\\etc\\passwd") << QStringLiteral("/srv/drives/c/etc/passwd");
    // A root with a trailing slash does not produce a doubled slash.
    QTest::newRow("root with a final slash")
        << QStringLiteral("/srv/drives/") << QStringLiteral("c:\\x") << QStringLiteral("/srv/drives/c/x");
}

void FilesTest::windowsPathMapsUnderTheDriveRoot() {
    QFETCH(QString, driveRoot);
    QFETCH(QString, windowsPath);
    QFETCH(QString, local);
    // Sets the root for this process before toLocal reads it.
    qputenv(DriveRootVariable, driveRoot.toUtf8());
    QCOMPARE(DrivePath::toLocal(windowsPath), local);
}

// An unset variable and an empty one must both fall back to the .quintara folder in the home
// directory.
void FilesTest::driveRootDefaultsToTheHomeFolder_data() {
    QTest::addColumn<bool>("set");
    QTest::newRow("unset") << false;
    QTest::newRow("empty") << true;
}

void FilesTest::driveRootDefaultsToTheHomeFolder() {
    QFETCH(bool, set);
    if (set)
        qputenv(DriveRootVariable, QByteArray());
    QCOMPARE(DrivePath::driveRoot(), QDir::homePath() + QStringLiteral("/.quintara"));
    QCOMPARE(DrivePath::toLocal(QStringLiteral("C:\\X.txt")), QDir::homePath() + QStringLiteral("/.quintara/c/x.txt"));
}

// Appending this binary's file name to the folder must name the same file as /proc/self/exe.
// Canonical paths resolve links on both sides before the comparison.
void FilesTest::executableFolderEndsInASeparator() {
    const QString folder = ExecutableFolder::path();
    QVERIFY(folder.endsWith(u'/'));
    QCOMPARE(QFileInfo(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).canonicalFilePath(),
             QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}

// CR, LF and CR LF each end a line, but LF then CR counts as two breaks, with an empty line
// between them. A last line without a break is still returned, and empty input gives no lines.
void FilesTest::linesEndAtAnyWindowsLineBreak_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("empty lines count") << QByteArray("\r\n\r\nc") << QList<QByteArray>{"", "", "c"};
    QTest::newRow("last line without a break") << QByteArray("a\r\nlast") << QList<QByteArray>{"a", "last"};
    // The size 7 is given explicitly so the embedded NUL byte is kept. Tab, high bytes, 0x1A and
    // NUL all stay inside the line.
    QTest::newRow("other bytes kept") << QByteArray("\t\xE3\x1A \0x", 7)
                                      << QList<QByteArray>{QByteArray("\t\xE3\x1A \0x", 7)};
}

void FilesTest::linesEndAtAnyWindowsLineBreak() {
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    // The buffer reads content in place and must be open before the reader uses it.
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(allLines(buffer), lines);
}

// "first" and "second" come out, but "third, cut" has no break before the device fails, so next()
// returns nothing instead of the partial line. failed() then turns true, the device's error string
// is passed on, and later calls stay empty.
void FilesTest::readErrorKeepsTheLinesReadBeforeIt() {
    FailingDevice device("first\r\nsecond\r\nthird, cut");
    TextLineReader reader(device);
    QCOMPARE(reader.next().value_or("<none>"), QByteArray("first"));
    QCOMPARE(reader.next().value_or("<none>"), QByteArray("second"));
    QVERIFY(!reader.next());
    QVERIFY(reader.failed());
    QCOMPARE(reader.errorString(), QStringLiteral("simulated read failure"));
    QVERIFY(!reader.next());
}

// Runs without a GUI application.
QTEST_GUILESS_MAIN(FilesTest)

#include "FilesTest.moc"
