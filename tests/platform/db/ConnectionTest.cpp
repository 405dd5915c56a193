// The client layer on the local server: two attachments, as two workstations.
#include "ComponentChain.h"
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>
#include <QtTest>
#include <future>

// Two attachments on the local server, as two workstations.
class ServerTest : public QObject {
    Q_OBJECT
    QString location;
    // Two separate attachments to the same database copy. theirs plays the other workstation: it
    // changes rows, drops attachments or holds a lock while mine works through a ComponentChain.
    std::unique_ptr<Connection> mine;
    std::unique_ptr<Connection> theirs;

private slots:
    // Sets Brazilian Portuguese as the default locale once, before any test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Every test gets a fresh server copy of the main database, so rows or attachments changed by
    // one test do not carry over. Component 000001, Boldo, is inserted through mine before each
    // test.
    void init() {
        location = TestDatabases::freshServerCopy(QStringLiteral("main"));
        mine = TestConnection::to(location);
        theirs = TestConnection::to(location);
        Rows::component(*mine, "000001", "Boldo");
    }
    // Releases both attachments before the next init attaches to a new copy.
    void cleanup() {
        mine.reset();
        theirs.reset();
    }
    // Drops the server copies made by the inits.
    void cleanupTestCase() { TestDatabases::dropServerCopies(); }

    // Runs the same checks over a server attachment and over an embedded attachment to a fresh
    // tutorial file.
    void attachmentCarriesRoleDialectAndCharacterSet_data() {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("server") << true;
        QTest::newRow("embedded file") << false;
    }
    void attachmentCarriesRoleDialectAndCharacterSet() {
        QFETCH(bool, onServer);
        // folder is declared before connection, so the connection is destroyed first and the
        // embedded file outlives its attachment.
        QTemporaryDir folder;
        auto connection = onServer
                              ? TestConnection::to(location)
                              : TestConnection::to(TestDatabases::freshCopy(QStringLiteral("tutorial"), folder.path()));
        // Reads this attachment's role, SQL dialect and character set as one string. The join on 1
        // = 1 pairs the single mon$database row with the attachment's row.
        const QByteArray attributes =
            Rows::single(*connection, "select trim(current_role) || ' ' || d.mon$sql_dialect || ' ' || "
                                      "trim(c.rdb$character_set_name) from mon$attachments a "
                                      "join mon$database d on 1 = 1 join rdb$character_sets c "
                                      "on c.rdb$character_set_id = a.mon$character_set_id "
                                      "where a.mon$attachment_id = current_connection");
        // "NONE 3 WIN1252" means no role, dialect 3, and the WIN1252 character set.
        QCOMPARE(attributes, QByteArray("NONE 3 WIN1252"));
        // mon$remote_protocol is null on an embedded attachment, so coalesce yields 'embedded'.
        // trimmed() drops the padding of the fixed-width column.
        const QByteArray protocol =
            Rows::single(*connection, "select coalesce(mon$remote_protocol, 'embedded') from mon$attachments "
                                      "where mon$attachment_id = current_connection");
        QCOMPARE(protocol.trimmed(), onServer ? QByteArray("TCPv4") : QByteArray("embedded"));
    }

    // theirs deletes every other attachment from the monitoring table, which cuts mine off. The
    // first refresh must report a lost connection, and the second must attach again and read
    // Boldo.
    void aDroppedConnectionIsReportedAndTheNextUseAttachesAgain() {
        ComponentChain chain(*mine);
        chain.rows.open();
        theirs->execute("delete from mon$attachments where mon$attachment_id <> current_connection");
        try {
            chain.rows.refresh();
            QFAIL("a refresh on a dropped connection");
        } catch (const DbError& error) {
            QVERIFY2(error.isConnectionLost(), qPrintable(error.message()));
        }
        chain.rows.refresh();
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes(), QByteArray("Boldo"));
    }

    // theirs sets the cost after mine has read the row, and mine then edits only the name. The
    // expected "Boldo do chile 12.50000000" shows that both changes survive the write-back, with
    // 12.5 printed at the column's scale of 8.
    void keyOnlyWriteBackKeepsTheOtherColumns() {
        ComponentChain chain(*mine);
        chain.rows.open();
        theirs->execute("update COMPONEN set CUSTOUNITR = 12.5 where CODIGO = '000001'");
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Boldo do chile");
        chain.rows.post();
        // applyUpdates returns the count of refused changes; here it must be zero.
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(Rows::single(*theirs, "select COMPONENTE || ' ' || CUSTOUNITR from COMPONEN"),
                 QByteArray("Boldo do chile 12.50000000"));
    }

    // If the other workstation commits, mine's change is refused with an update conflict and the
    // name stays Boldo. If it rolls back, mine's change goes through.
    void updateWaitsForAnotherWorkstationsLock_data() {
        QTest::addColumn<bool>("otherCommits");
        QTest::addColumn<int>("refused");
        QTest::newRow("the other commits: update conflict") << true << 1;
        QTest::newRow("the other rolls back: the update goes through") << false << 0;
    }
    void updateWaitsForAnotherWorkstationsLock() {
        QFETCH(bool, otherCommits);
        QFETCH(int, refused);
        ComponentChain chain(*mine);
        chain.rows.open();
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Mine");
        chain.rows.post();

        // theirs locks row 000001 by updating it inside a transaction it leaves open.
        auto lock = theirs->startTransaction();
        Statement(*theirs, "update COMPONEN set CUSTOUNITR = 1 where CODIGO = '000001'").execute(*lock);
        // applyUpdates runs on another thread because it blocks on theirs' lock. The 700 ms wait
        // checks that it is still blocked before theirs ends the transaction.
        auto applying = std::async(std::launch::async, [&] { return chain.rows.applyUpdates(0); });
        QVERIFY(applying.wait_for(std::chrono::milliseconds(700)) == std::future_status::timeout);
        // The conditional expression is used only to pick between commit and rollback.
        otherCommits ? lock->commit() : lock->rollback();
        QCOMPARE(applying.get(), refused);
        // A refused change keeps the server's error in refusedBy on its change-log entry.
        if (refused)
            QVERIFY(chain.rows.changeLog().changes().front().refusedBy->message().contains(
                QStringLiteral("update conflicts")));
        // theirs reads the name after everything has finished: Boldo when mine was refused, Mine
        // otherwise.
        QCOMPARE(Rows::single(*theirs, "select COMPONENTE from COMPONEN"),
                 otherCommits ? QByteArray("Boldo") : QByteArray("Mine"));
    }

    // Handing test files to the server's user (run as root) never follows a link planted where they go: what
    // the link points to keeps its owner.
    void aLinkIsNeverHandedToTheServer() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("target"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString link = folder.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(target, link));
        // The owner is noted before the call so it can be compared after giveToServer throws.
        const uint owner = QFileInfo(target).ownerId();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TestDatabases::giveToServer(link));
        QCOMPARE(QFileInfo(target).ownerId(), owner);
    }
};

// Runs without a GUI application, since no widgets are involved.
QTEST_GUILESS_MAIN(ServerTest)

#include "ConnectionTest.moc"
