// A termination signal asks the program to close like the user would, instead of leaving it running
// without its database connections.
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "platform/db/Connection.h"
#include "platform/ui/TerminationSignals.h"

#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class SignalTest : public QObject {
    Q_OBJECT
private slots:
    void aTerminationSignalAsksTheProgramToClose() {
        bool closeRequested = false;
        TerminationSignals::onSignal([&closeRequested] { closeRequested = true; });
        QTemporaryDir folder;
        auto connection = TestConnection::to(TestDatabases::freshCopy(QStringLiteral("main"), folder.path()));
        connection->open(); // the client installs its own signal handlers at its first attachment
        ::raise(SIGTERM);
        QTRY_VERIFY(closeRequested);
        QVERIFY(connection->isOpen());
        QCOMPARE(Rows::single(*connection, "select count(*) from COMPONEN"), QByteArray("0"));
    }
};

// The signals are blocked before any thread starts, as the program does it.
int main(int argc, char** argv) {
    TerminationSignals::block();
    QCoreApplication application(argc, argv);
    SignalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TerminationSignalsTest.moc"
