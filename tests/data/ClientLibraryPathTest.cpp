/*
 * Checks how ClientLibraryPath turns a path file into the name of the client library to load.
 * Every test and data row gets a fresh temporary folder, exported through QUINTARA_DRIVE_ROOT,
 * with a c/quintara folder where the path file is written. The first data-driven test passes a
 * first line straight to fromPathFileFirstLine. The second writes whole files and reads them
 * through fromPathFile. The last two cover a missing file and one whose reading fails.
 */
#include "data/ClientLibraryPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

class ClientLibraryPathTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void libraryFollowsTheFolderOfTheFirstLine_data();
    void libraryFollowsTheFolderOfTheFirstLine();
    void onlyTheFirstLineOfThePathFileCounts_data();
    void onlyTheFirstLineOfThePathFileCounts();
    void missingPathFileLeavesTheDefaultLibrary();
    void unreadablePathFileThrows();

private:
    QString pathFileLocation() const;
    void writePathFile(const QByteArray& content) const;

    // Recreated by init before each test function and data row, so no path file is left over from
    // a previous row.
    std::unique_ptr<QTemporaryDir> driveRoot_;
};

void ClientLibraryPathTest::init() {
    driveRoot_ = std::make_unique<QTemporaryDir>();
    QVERIFY(driveRoot_->isValid());
    // Set before anything is written, so fromPathFile looks for its file under this temporary
    // folder.
    qputenv("QUINTARA_DRIVE_ROOT", driveRoot_->path().toUtf8());
    QVERIFY(QDir(driveRoot_->path()).mkpath(QStringLiteral("c/quintara")));
}

void ClientLibraryPathTest::cleanup() {
    qunsetenv("QUINTARA_DRIVE_ROOT");
    driveRoot_.reset();
}

QString ClientLibraryPathTest::pathFileLocation() const {
    return driveRoot_->filePath(QStringLiteral("c/quintara/caminhogds.txt"));
}

void ClientLibraryPathTest::writePathFile(const QByteArray& content) const {
    QFile file(pathFileLocation());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

void ClientLibraryPathTest::libraryFollowsTheFolderOfTheFirstLine_data() {
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("library");
    // Three characters plus 97 make exactly 100. The rows show 100 to be the limit: 99 characters
    // get a backslash before the name, 100 get none, and longer lines are cut to 100 before the
    // name is joined.
    const QByteArray hundred = "X:\\" + QByteArray(97, 'f');
    // An empty first line gives the bare lower-case default. Any folder gives the upper-case name
    // joined to it, and blanks around the folder are kept as they are.
    QTest::newRow("empty line") << QByteArray() << QByteArray("gds32.dll");
    QTest::newRow("folder") << QByteArray("D:\\suite\\bin") << QByteArray("D:\\suite\\bin\\GDS32.DLL");
    QTest::newRow("folder with final backslash")
        << QByteArray("D:\\suite\\bin\\") << QByteArray("D:\\suite\\bin\\GDS32.DLL");
    QTest::newRow("blanks are kept") << QByteArray(" D:\\suite\\bin  ") << QByteArray(" D:\\suite\\bin  \\GDS32.DLL");
    QTest::newRow("99 characters get the backslash") << hundred.left(99) << hundred.left(99) + "\\GDS32.DLL";
    QTest::newRow("100 characters get none") << hundred << hundred + "GDS32.DLL";
    QTest::newRow("longer lines are cut to 100 first") << hundred + "\\tail" << hundred + "GDS32.DLL";
    // The cut at 100 keeps the backslash that is the hundredth character, so no second one is
    // added: 99 characters plus that backslash give exactly 100.
    QTest::newRow("cut that ends in a backslash") << hundred.left(99) + "\\tail" << hundred.left(99) + "\\GDS32.DLL";
}

void ClientLibraryPathTest::libraryFollowsTheFolderOfTheFirstLine() {
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, library);
    QCOMPARE(ClientLibraryPath::fromPathFileFirstLine(firstLine), library);
}

void ClientLibraryPathTest::onlyTheFirstLineOfThePathFileCounts_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("library");
    QTest::newRow("two lines") << QByteArray("D:\\suite\\bin\r\nE:\\other\r\n")
                               << QByteArray("D:\\suite\\bin\\GDS32.DLL");
    QTest::newRow("no line break") << QByteArray("D:\\suite\\bin") << QByteArray("D:\\suite\\bin\\GDS32.DLL");
    // A carriage return with no line feed also ends the first line.
    QTest::newRow("carriage return alone") << QByteArray("D:\\a\rE:\\b") << QByteArray("D:\\a\\GDS32.DLL");
    QTest::newRow("accented folder bytes")
        << QByteArray("D:\\Aplica\xE7\xE3o\r\n") << QByteArray("D:\\Aplica\xE7\xE3o\\GDS32.DLL");
    QTest::newRow("empty first line") << QByteArray("\r\nD:\\suite\\bin\r\n") << QByteArray("gds32.dll");
    // An empty file behaves like an empty first line and gives the default name.
    QTest::newRow("empty file") << QByteArray() << QByteArray("gds32.dll");
}

void ClientLibraryPathTest::onlyTheFirstLineOfThePathFileCounts() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, library);
    writePathFile(content);
    QCOMPARE(ClientLibraryPath::fromPathFile(), library);
}

void ClientLibraryPathTest::missingPathFileLeavesTheDefaultLibrary() {
    QCOMPARE(ClientLibraryPath::fromPathFile(), QByteArray("gds32.dll"));
}

void ClientLibraryPathTest::unreadablePathFileThrows() {
    // Reading the process's own memory from offset 0 fails with an input/output error.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), pathFileLocation()));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ClientLibraryPath::fromPathFile());
}

QTEST_GUILESS_MAIN(ClientLibraryPathTest)

#include "ClientLibraryPathTest.moc"
