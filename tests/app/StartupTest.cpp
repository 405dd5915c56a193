// Start-up: the order of the four objects, the connection set-up they carry, and the missing settings file.
#include "app/Startup.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/EventHooks.h"
#include "screens/registration/UCadMatP.h"
#include "screens/tutorial/UnitDOC.h"
#include "settings/SuiteSettings.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {
// Set in the copy's environment so that main runs the tests there instead of copying itself again.
constexpr const char* PrivateCopyVariable = "VORLANX_STARTUP_TEST_COPY";

// The settings file beside the running executable, where start-up reads it; init writes a fresh
// one before each test.
QString settingsPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/QUINTARA.INI");
}

// Creates any missing folders first, so a path under the drive root can be written in one call.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Builds the 48-byte label, a blank at index 48 that the loader skips, then the value from index
// 49.
QByteArray settingsLine(const char* label, const QByteArray& value) {
    return QByteArray(label) + ' ' + value + "\r\n";
}
} // namespace

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir driveRoot;
    MessageRecorder* messages = nullptr;

private slots:
    // Runs before each test. It points the drive root at the temporary folder, starts recording
    // messages, clears earlier settings, and writes a file with a server address and a colour in
    // "$" hexadecimal.
    void init() {
        qputenv("QUINTARA_DRIVE_ROOT", driveRoot.path().toLocal8Bit());
        messages = &MessageRecorder::installNew();
        SuiteSettings::instance().reset();
        writeFile(settingsPath(), settingsLine(SuiteSettings::CentralServerAddressLabel, "srv01") +
                                      settingsLine(SuiteSettings::ScreenColourLabel, "$00E4F2E8"));
    }
    // Empties the drive root but creates the folder again, because the next test's init points at
    // the same path.
    void cleanup() {
        QFile::remove(settingsPath());
        QDir(driveRoot.path()).removeRecursively();
        QDir().mkpath(driveRoot.path());
    }

    // Both rows expect the server address "srv01" in the database location; the client library
    // depends on whether a path file gives a folder.
    void createsTheFourObjectsInOrderWithTheirLocations_data() {
        QTest::addColumn<QByteArray>("pathFileLine");
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("no path file") << QByteArray() << QByteArray("gds32.dll");
        // Only the first line of the path file is used; the second is ignored.
        QTest::newRow("folder in the path file")
            << QByteArray("D:\\suite\\bin\r\nignored\r\n") << QByteArray("D:\\suite\\bin\\GDS32.DLL");
    }
    void createsTheFourObjectsInOrderWithTheirLocations() {
        QFETCH(QByteArray, pathFileLine);
        QFETCH(QByteArray, library);
        if (!pathFileLine.isEmpty())
            writeFile(driveRoot.path() + QStringLiteral("/c/quintara/caminhogds.txt"), pathFileLine);
        {
            // Kept in its own scope so that the effect of destroying the Startup can be checked
            // afterwards.
            Startup startup;
            QVERIFY(startup.createObjects());
            QCOMPARE(startup.creationOrder(), (QStringList{QStringLiteral("FormCadCaps"), QStringLiteral("DM"),
                                                           QStringLiteral("Form2"), QStringLiteral("DM2")}));
            QCOMPARE(FormCadCaps->windowTitle(), QStringLiteral("  Cadastro de Fitoterápicos"));
            QCOMPARE(FormCadCaps->size(), QSize(800, 600));
            QVERIFY(!Form2->isVisible());
            const QString location = QStringLiteral("srv01:C:\\quintara\\dados\\quintara.bd");
            QCOMPARE(DM->sqlcon1.database(), location);
            QCOMPARE(DM2->SQLConnection1.database(), location);
            QCOMPARE(DM->sqlcon1.clientLibrary(), library);
            QCOMPARE(DM2->SQLConnection1.clientLibrary(), library);
            QCOMPARE(DM->SQLConnection1.database(), QStringLiteral("C:\\QUINTARA\\TUTORIAL.BD"));
            // The tutorial connection keeps its fixed location and library, whatever the path file
            // says.
            QCOMPARE(DM->SQLConnection1.clientLibrary(), QByteArray("gds32.dll"));
            QCOMPARE(DM->sqlcon1.param(QStringLiteral("rolename")), QStringLiteral("RoleName"));
            // Creation only sets the connections up: none of them is open and no dataset is active
            // yet.
            QVERIFY(!DM->sqlcon1.isOpen() && !DM->SQLConnection1.isOpen() && !DM2->SQLConnection1.isOpen());
            QVERIFY(!DM->Componentes.active() && !DM2->CotDolar.active());
            QVERIFY(messages->exceptions.isEmpty());
        }
        // Once the Startup has gone out of scope, all four globals must be null again.
        QVERIFY(!FormCadCaps && !DM && !Form2 && !DM2);
    }

    void anErrorInACreateHandlerIsShownAndStartUpGoesOn() {
        // a path file that gives an input/output error when read
        QDir().mkpath(driveRoot.path() + QStringLiteral("/c/quintara"));
        // Reading through this link fails with an input/output error, which makes both create
        // steps throw.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"),
                            driveRoot.path() + QStringLiteral("/c/quintara/caminhogds.txt")));
        Startup startup;
        QVERIFY(startup.createObjects());
        QCOMPARE(startup.creationOrder().size(), 4);
        QCOMPARE(messages->exceptions.size(), 2); // DM's and DM2's create steps
        // With the create step cut short, the expected location lacks the server prefix and the
        // library stays the default.
        QCOMPARE(DM->sqlcon1.database(), QStringLiteral("c:\\quintara\\Dados\\Quintara.bd"));
        QCOMPARE(DM->sqlcon1.clientLibrary(), QByteArray("gds32.dll"));
    }

    // The program's start-up installs the key routing once: a control built afterwards needs nothing more.
    void keysReachTheHandlersOfAnyControlAfterStartUp() {
        QLineEdit edit;
        QChar seen;
        // The handler records the key and blanks it. An edit that stays empty afterwards shows
        // that the hook ran first and that its change was honoured.
        EventHooks::on(&edit).OnKeyPress = [&seen](QChar& key) {
            seen = key;
            key = QChar();
        };
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(seen, QLatin1Char('a'));
        QVERIFY(edit.text().isEmpty());
    }

    // Runs the real program in a fresh folder that has no settings file. It expects a normal exit
    // with code 0 whose output contains the message and no line marked "erro:".
    void withoutTheSettingsFileTheProgramEndsBeforeAnyDataModule() {
        QTemporaryDir folder;
        const QString program = folder.path() + QStringLiteral("/vorlanx");
        QVERIFY(QFile::copy(QStringLiteral(VORLANX_PROGRAM), program));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display, and its messages are
        // expected on standard error.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QUINTARA_DRIVE_ROOT"), driveRoot.path());
        process.setProcessEnvironment(environment);
        process.start(program, {});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString output = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(output.contains(QStringLiteral("mensagem: Arquivo QUINTARA.INI não encontrado. Execute o programa "
                                                "Drenvoxa.exe para criá-lo.")),
                 qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("erro:")), qPrintable(output));
    }
};

// Start-up reads QUINTARA.INI beside the executable. So that no test writes beside the test binaries, the
// tests run in a copy of this executable in a folder of their own, which goes when they end.
static int runInPrivateCopy(int argc, char** argv) {
    // Needed for applicationFilePath and arguments before any test object exists.
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy)) {
        std::fprintf(stderr, "cannot copy the test program to %s\n", qPrintable(copy));
        return 1;
    }
    QProcess process;
    // The child's output and errors appear as this process's own.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PrivateCopyVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // Every argument but the program name is passed on, so choosing which tests to run works the
    // same as before.
    process.start(copy, application.arguments().mid(1));
    process.waitForFinished(-1);
    // A crashed copy reports failure even when its exit code would read 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}

int main(int argc, char** argv) {
    // The variable is unset only in the first process, which starts the copy and returns its
    // result.
    if (qEnvironmentVariableIsEmpty(PrivateCopyVariable))
        return runInPrivateCopy(argc, argv);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN does
    // Done once before any test, as the program does at start-up; the key-routing test depends on
    // it.
    Startup::prepareApplication();
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"
