/*
 * Short-lived probe processes, chosen by a "--probe-" argument. Each builds the program's objects
 * on a given database, reaches one state, prints "ready" (sometimes with numbers) and exits.
 * `time` starts this same executable on the offscreen platform and measures the seconds until the
 * probe's first line arrives. It hands back whatever follows "ready ". `Program` creates the forms
 * and data modules in start-up order, points the global pointers at them and tears them down in
 * reverse.
 */
#include "StartupProbe.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "demo/DemoUser.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "screens/registration/UCadMatP.h"
#include "screens/tutorial/UnitDOC.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {
// Parses the "VmRSS:" line, given in kB: "VmRSS:   12345 kB" gives 12345 * 1024 = 12641280 bytes.
// Returns 0 when the line is absent.
qint64 residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

void sayReady(const QByteArray& extra = {}) {
    // Flushed at once, because `time` waits for this line on a pipe.
    std::printf("ready %s\n", extra.constData());
    std::fflush(stdout);
}

// The program's objects in start-up order on the bench database, the window shown.
struct Program {
    // A temporary folder, removed with `Program`, whose path is exported to the environment as the
    // drive root.
    QTemporaryDir driveRoot;
    std::unique_ptr<TFormCadCaps> form;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TDM2> dm2;

    // The message recorder is installed before any form exists. Each data module gets its database
    // before `bindDataSources` and before the second form is built.
    explicit Program(const QString& location) {
        qputenv("QUINTARA_DRIVE_ROOT", driveRoot.path().toLocal8Bit());
        MessageRecorder::installNew();
        form = std::make_unique<TFormCadCaps>();
        FormCadCaps = form.get();
        form->resize(800, 600);
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->sqlcon1.setParam(QStringLiteral("Database"), location);
        form->bindDataSources();
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        dm2 = std::make_unique<TDM2>();
        DM2 = dm2.get();
        dm2->SQLConnection1.setParam(QStringLiteral("Database"), location);
    }
    // The form is closed first, then everything is destroyed in reverse order of creation.
    ~Program() {
        form->close();
        dm2.reset();
        form2.reset();
        dm.reset();
        form.reset();
    }
    // Shows the window and waits until its login panel takes the password.
    bool showLogin() {
        form->show();
        QElapsedTimer waited;
        waited.start();
        // Polls every millisecond. It gives up when the window is hidden or after 600000 ms (ten
        // minutes), and `login` and `enter` then return 1.
        while (!(form->PainelLogin->isVisible() && form->EditSenhaU->isEnabled())) {
            if (!form->isVisible() || waited.elapsed() > 600000)
                return false;
            QTest::qWait(1);
        }
        return true;
    }
};

int login(const QString& location) {
    Program program(location);
    if (!program.showLogin())
        return 1;
    sayReady();
    return 0;
}

// From the password's Enter to the main panel showing the first component, the list's rows still coming
// behind it as when the user types fast; the time is measured here and said.
int enter(const QString& location) {
    Program program(location);
    // Stores the demo user with password "123" before the login, so the password typed below is
    // accepted.
    DemoUser::store(program.dm->sqlcon1, "123");
    if (!program.showLogin())
        return 1;
    TFormCadCaps& form = *program.form;
    form.EditSenhaU->setText(QStringLiteral("123"));
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(form.EditSenhaU, Qt::Key_Return);
    // Runs until the components panel is visible and the first component's field is filled, timed
    // from the Return key.
    while (!(form.PainelComponentes->isVisible() && !form.DBEdit1->text().isEmpty())) {
        if (timer.elapsed() > 600000)
            return 1;
        QCoreApplication::processEvents();
    }
    // The seconds follow "ready " with six decimals.
    sayReady(QByteArray::number(timer.nsecsElapsed() / 1e9, 'f', 6));
    return 0;
}

// A plain 800x600 window with none of the program's objects: the cost of starting a process and
// showing a window.
int bareWindow() {
    QWidget window;
    window.resize(800, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    sayReady();
    return 0;
}

// The list opened once in a fresh process: resident memory it added, the store's own count, the bytes fetched.
int memory(const QString& location) {
    const qint64 before = residentBytes();
    std::size_t held = 0, fetched = 0;
    {
        TDM dm;
        dm.sqlcon1.setParam(QStringLiteral("Database"), location);
        dm.sqlcon1.open();
        // With the scroll handler cleared, opening the list runs only the fetch.
        dm.Componentes.AfterScroll = nullptr;
        const qint64 attached = residentBytes();
        dm.Componentes.open();
        const qint64 after = residentBytes();
        held = dm.Componentes.bytesHeld();
        // Fetched bytes are the record layout size times the record count, plus the bytes held in
        // blobs.
        fetched = std::size_t(dm.Componentes.layout().size()) * std::size_t(dm.Componentes.recordCount()) +
                  dm.Componentes.blobs().byteCount();
        // Three numbers: resident growth across the list's open, the store's own count, and the
        // computed fetched bytes.
        sayReady(QByteArray::number(after - attached) + ' ' + QByteArray::number(qulonglong(held)) + ' ' +
                 QByteArray::number(qulonglong(fetched)));
        Q_UNUSED(before);
        dm.Componentes.BeforeClose = nullptr;
    }
    return 0;
}
} // namespace

int StartupProbe::runIfAsked(int argc, char** argv) {
    // -1 tells the caller that no probe was asked for, so it goes on with its normal work.
    if (argc < 2 || !QByteArray(argv[1]).startsWith("--probe-"))
        return -1;
    const QByteArray probe = argv[1];
    const QString location = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (probe == "--probe-login")
        return login(location);
    if (probe == "--probe-enter")
        return enter(location);
    if (probe == "--probe-window")
        return bareWindow();
    if (probe == "--probe-memory")
        return memory(location);
    // An unknown probe name exits with 2.
    return 2;
}

double StartupProbe::time(const QStringList& arguments, QByteArray* output) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets probes run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray said;
    // Reads until a newline arrives, or until 600000 ms pass with no output. The clock stops here,
    // so the probe's exit is not part of the time.
    while (!said.contains('\n') && process.waitForReadyRead(600000))
        said += process.readAllStandardOutput();
    const double seconds = timer.nsecsElapsed() / 1e9;
    process.waitForFinished(600000);
    if (output)
        *output = said.trimmed().mid(6);
    return seconds;
}
