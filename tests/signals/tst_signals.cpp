// A termination signal asks the program to close like the user would, instead of leaving it running
// without its database connections.
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "platform/db/Connection.h"
#include "platform/db/ShutdownSignals.h"

#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class SignalTest : public QObject {
    Q_OBJECT
private slots:
    void aTerminationSignalAsksTheProgramToClose() {
        bool closeRequested = false;
        ShutdownSignals::redirect([&closeRequested] { closeRequested = true; });
        QTemporaryDir folder;
        auto connection = TestConnection::to(TestDatabases::freshCopy(QStringLiteral("main"), folder.path()));
        connection->open(); // the client catches the signals from its first attachment on
        ::raise(SIGTERM);
        QTRY_VERIFY(closeRequested);
        QVERIFY(connection->isOpen());
        QCOMPARE(Rows::single(*connection, "select count(*) from COMPONEN"), QByteArray("0"));
    }
};

// The test framework's own crash handler would take the signal for a crash.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SignalTest test;
    QStringList arguments = application.arguments();
    arguments << QStringLiteral("-nocrashhandler");
    return QTest::qExec(&test, arguments);
}

#include "tst_signals.moc"
