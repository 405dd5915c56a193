// The client layer and the client-dataset engine on real databases.
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>
#include <QtTest>
#include <future>

namespace {
// Lists only rows whose GRUPO is FIT, ordered by COMPONENTE, so row numbers in the tests follow
// name order and not code order; rows added through the chain must carry GRUPO FIT or a reopen
// will not see them.
const QByteArray ComponentList = "select CODIGO, COMPONENTE, GRUPO, CUSTOUNITR, MULTIPLICADOR, QDEESTOQUE, VALIDADE, "
                                 "FICHATECNICA, TEMPOMANIP from COMPONEN where GRUPO = 'FIT' order by COMPONENTE";

// CODIGO is the field that post() demands a value for, and COMPONENTE's width of 70 is what
// setAsString cuts longer text to; the display formats are read under the Brazilian default locale
// set in initTestCase.
std::vector<FieldDef> componentFields() {
    return {FieldDef::text("CODIGO", 20, true),
            FieldDef::text("COMPONENTE", 70),
            FieldDef::text("GRUPO", 5),
            FieldDef::decimal("CUSTOUNITR", 15, 8, "#,##0.0000"),
            FieldDef::decimal("MULTIPLICADOR", 18, 8, "#,##0.0000"),
            FieldDef::floating("QDEESTOQUE", "#,###,##0.0000"),
            FieldDef::timestamp("VALIDADE", "dd/mm/yy", "!99/99/00;1;_"),
            FieldDef::blob("FICHATECNICA"),
            FieldDef::integer("TEMPOMANIP")};
}

// One chain over the component table: statement, provider, client dataset.
struct ComponentChain {
    // The members are built in declaration order, so the statement exists before the provider that
    // takes it; the command text, key field, provider and field definitions must all be set before
    // rows.open() is called.
    explicit ComponentChain(Connection& connection)
        : statement(QStringLiteral("SQLDS"), connection), provider(QStringLiteral("DSP"), statement),
          rows(QStringLiteral("Componentes")) {
        statement.setCommandText(ComponentList);
        // Updates and deletes sent back by applyUpdates find their row through this key, as
        // updatesAndDeletesFindRowsByKey and keyOnlyWriteBackKeepsTheOtherColumns check.
        provider.setKeyFields({"CODIGO"});
        rows.setProvider(&provider);
        rows.setFieldDefs(componentFields());
    }
    // Appends and posts one row locally; it stays in the change log and reaches the database only
    // at the next applyUpdates.
    void add(const QByteArray& code, const QByteArray& name) {
        rows.append();
        rows.fieldByName("CODIGO").setAsBytes(code);
        rows.fieldByName("COMPONENTE").setAsBytes(name);
        rows.fieldByName("GRUPO").setAsBytes("FIT");
        rows.post();
    }
    // Declaration order matters: provider is built from statement and rows points at provider, so
    // they are destroyed in reverse, rows first.
    SqlDataSet statement;
    Provider provider;
    ClientDataSet rows;
};
} // namespace

// Each test runs against its own fresh copy of the main database in a temporary folder, so rows
// written by one test are never seen by the next.
class ClientDataSetTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    std::unique_ptr<Connection> connection;

private slots:
    // Makes ',' the decimal separator and '.' the group separator, both for setAsString parsing
    // and for displayText.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void init() { connection = TestConnection::to(TestDatabases::freshCopy(QStringLiteral("main"), folder.path())); }
    void cleanup() { connection.reset(); }

    // The first chain sits in an inner block and is destroyed before the second opens, so every
    // value checked afterwards is read back from the database and not from the first chain's
    // memory.
    void valuesRoundTripExactly() {
        const QByteArray accented = "A\xe7\xfa\x63\x61r \xc1gua \x80 d'\xe1gua"; // Windows-1252 bytes
        {
            ComponentChain chain(*connection);
            chain.rows.open();
            chain.rows.append();
            chain.rows.fieldByName("CODIGO").setAsBytes("000001");
            chain.rows.fieldByName("COMPONENTE").setAsBytes(accented);
            chain.rows.fieldByName("GRUPO").setAsBytes("FIT");
            // Parsed under the Brazilian locale, so the comma is the decimal point; asBytes later
            // gives it back as 1234567890.12345678.
            chain.rows.fieldByName("MULTIPLICADOR").setAsString(QStringLiteral("1234567890,12345678"));
            // The field keeps 8 decimal places, so this value comes back as 1.23456790 and shows
            // as 1,2346 under the #,##0.0000 format.
            chain.rows.fieldByName("CUSTOUNITR").setAsFloat(1.234567895);
            chain.rows.fieldByName("QDEESTOQUE").setAsFloat(0.1);
            chain.rows.fieldByName("VALIDADE").setAsString(QStringLiteral("31/12/27"));
            // 70000 filler bytes followed by the accented text, compared byte for byte after
            // reloading.
            chain.rows.fieldByName("FICHATECNICA").setAsBytes(QByteArray(70000, 'x') + accented);
            chain.rows.fieldByName("TEMPOMANIP").setAsInteger(-7);
            chain.rows.post();
            // An error limit of 0; the return value is the count of refused changes, and on
            // failure the first change's refusal text becomes the test message.
            const int refused = chain.rows.applyUpdates(0);
            QVERIFY2(refused == 0, refused ? qPrintable(chain.rows.changeLog().changes().front().refusal) : "");
        }
        ComponentChain again(*connection);
        again.rows.open();
        QCOMPARE(again.rows.recordCount(), 1);
        QCOMPARE(again.rows.fieldByName("COMPONENTE").asBytes(), accented);
        QCOMPARE(again.rows.fieldByName("MULTIPLICADOR").asBytes(), QByteArray("1234567890.12345678"));
        // 1234567890.12345678 rounded to the format's four decimals is ...,1235, grouped with dots
        // under the Brazilian locale.
        QCOMPARE(again.rows.fieldByName("MULTIPLICADOR").displayText(), QStringLiteral("1.234.567.890,1235"));
        QCOMPARE(again.rows.fieldByName("CUSTOUNITR").asBytes(), QByteArray("1.23456790"));
        QCOMPARE(again.rows.fieldByName("CUSTOUNITR").displayText(), QStringLiteral("1,2346"));
        QCOMPARE(again.rows.fieldByName("QDEESTOQUE").asFloat(), 0.1);
        QCOMPARE(again.rows.fieldByName("VALIDADE").displayText(), QStringLiteral("31/12/27"));
        QCOMPARE(again.rows.fieldByName("VALIDADE").asDateTime().date(), QDate(2027, 12, 31));
        QCOMPARE(again.rows.fieldByName("FICHATECNICA").asBytes(), QByteArray(70000, 'x') + accented);
        QCOMPARE(again.rows.fieldByName("TEMPOMANIP").asInteger(), -7);
        // a quote is stored and matched literally
        QCOMPARE(Rows::single(*connection, "select CODIGO from COMPONEN where COMPONENTE = ?", {accented}),
                 QByteArray("000001"));
    }

    // An 80-character string comes back as 70 bytes, the field's width; a null QString makes the
    // field null, while two spaces are stored as they are and not trimmed to null.
    void textIsCutToWidthAndEmptyTextIsNull() {
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.append();
        chain.rows.fieldByName("COMPONENTE").setAsString(QString(80, QLatin1Char('y')));
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes().size(), 70);
        chain.rows.fieldByName("COMPONENTE").setAsString(QString());
        QVERIFY(chain.rows.fieldByName("COMPONENTE").isNull());
        chain.rows.fieldByName("COMPONENTE").setAsString(QStringLiteral("  "));
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes(), QByteArray("  "));
    }

    // OnPostError receives the exception before post() throws it; afterwards the record is still
    // in Insert state and keeps the value already typed.
    void postRefusesAMissingRequiredField() {
        ComponentChain chain(*connection);
        QStringList errors;
        chain.rows.OnPostError = [&](ClientDataSet&, const std::exception& error) { errors << error.what(); };
        chain.rows.open();
        chain.rows.append();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Camomila");
        QVERIFY_THROWS_EXCEPTION(DbError, chain.rows.post());
        QCOMPARE(errors, QStringList{QStringLiteral("Field 'CODIGO' must have a value")});
        QCOMPARE(chain.rows.state(), DataSetState::Insert);
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes(), QByteArray("Camomila"));
    }

    // Both rows start from an existing 000001, then 000002 and a duplicate 000001 are appended.
    // With limit 0 the one refusal rolls back the whole apply, so only the old 000001 is stored
    // and both changes stay pending; with limit 1 the refusal is tolerated, 000002 is committed
    // and only the refused change is left.
    void applyHonoursTheErrorLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<QByteArray>>("stored");
        QTest::addColumn<int>("left");
        QTest::newRow("limit 0: the refused row rolls back all") << 0 << QList<QByteArray>{"000001"} << 2;
        QTest::newRow("limit 1: the rest is committed") << 1 << QList<QByteArray>{"000001", "000002"} << 1;
    }
    void applyHonoursTheErrorLimit() {
        QFETCH(int, limit);
        QFETCH(QList<QByteArray>, stored);
        QFETCH(int, left);
        Rows::component(*connection, "000001", "Boldo");
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.add("000002", "Camomila");
        chain.add("000001", "Duplicada");
        QCOMPARE(chain.rows.applyUpdates(limit), 1);
        QCOMPARE(Rows::column(*connection, "select CODIGO from COMPONEN order by CODIGO"), stored);
        QCOMPARE(chain.rows.changeCount(), left);
        // back() is the last change logged, the duplicate insert, and its refusal carries the
        // server's key-violation text.
        QVERIFY(chain.rows.changeLog().changes().back().refusal.contains(QStringLiteral("PRIMARY or UNIQUE KEY")));
        // refresh() must throw while any change is pending; reaching QFAIL means it did not.
        try {
            chain.rows.refresh();
            QFAIL("refresh with pending changes");
        } catch (const DbError& error) {
            QCOMPARE(error.message(), QStringLiteral("Must apply updates before refreshing data"));
        }
        // the refused change is sent again at the next apply, with what the row holds now
        QVERIFY(chain.rows.locate("COMPONENTE", QByteArray("Duplicada")));
        chain.rows.edit();
        chain.rows.fieldByName("CODIGO").setAsBytes("000003");
        chain.rows.post();
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(chain.rows.changeCount(), 0);
        QCOMPARE(Rows::column(*connection, "select CODIGO from COMPONEN order by CODIGO"),
                 (QList<QByteArray>{"000001", "000002", "000003"}));
    }

    // Opening puts the cursor on Boldo, the first by name; last() moves to Camomila. Applying must
    // send an update for the first and a delete for the second, each located by CODIGO.
    void updatesAndDeletesFindRowsByKey() {
        Rows::component(*connection, "000001", "Boldo");
        Rows::component(*connection, "000002", "Camomila");
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Boldo do chile");
        chain.rows.post();
        chain.rows.last();
        chain.rows.deleteRecord();
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(Rows::column(*connection, "select COMPONENTE from COMPONEN"), QList<QByteArray>{"Boldo do chile"});
    }

    // Only the hooked events are recorded, so for example edit() shows just BeforeEdit. With two
    // rows, cancelling an insert returns to record 2, and applyUpdates and refresh fire none of
    // the hooked events.
    void eventsFollowTheStateTable() {
        Rows::component(*connection, "000001", "Boldo");
        Rows::component(*connection, "000002", "Camomila");
        ComponentChain chain(*connection);
        QStringList events;
        // Returns a handler that appends the given event name to the shared list each time it is
        // called.
        auto log = [&events](const char* name) { return [&events, name](ClientDataSet&) { events << name; }; };
        chain.rows.BeforeInsert = log("BeforeInsert");
        chain.rows.AfterInsert = log("AfterInsert");
        chain.rows.BeforeEdit = log("BeforeEdit");
        chain.rows.BeforePost = log("BeforePost");
        chain.rows.AfterPost = log("AfterPost");
        chain.rows.AfterCancel = log("AfterCancel");
        chain.rows.BeforeDelete = log("BeforeDelete");
        chain.rows.AfterDelete = log("AfterDelete");
        chain.rows.AfterScroll = log("AfterScroll");
        chain.rows.BeforeClose = log("BeforeClose");
        // Clears the list, runs one action and returns the events it fired joined by spaces, or an
        // empty string when none fired.
        const auto step = [&](const std::function<void()>& action) {
            events.clear();
            action();
            return events.join(QLatin1Char(' '));
        };
        QCOMPARE(step([&] { chain.rows.open(); }), QStringLiteral("AfterScroll"));
        QCOMPARE(step([&] { chain.rows.next(); }), QStringLiteral("AfterScroll"));
        QCOMPARE(step([&] { chain.rows.insert(); }), QStringLiteral("BeforeInsert AfterInsert AfterScroll"));
        QCOMPARE(step([&] { chain.rows.cancel(); }), QStringLiteral("AfterCancel AfterScroll"));
        QCOMPARE(chain.rows.recNo(), 2);
        QCOMPARE(step([&] { chain.rows.edit(); }), QStringLiteral("BeforeEdit"));
        QCOMPARE(step([&] { chain.rows.cancel(); }), QStringLiteral("AfterCancel"));
        QCOMPARE(step([&] { chain.rows.deleteRecord(); }), QStringLiteral("BeforeDelete AfterDelete AfterScroll"));
        QCOMPARE(step([&] { chain.rows.applyUpdates(0); }), QString());
        QCOMPARE(step([&] { chain.rows.refresh(); }), QString());
        QCOMPARE(step([&] { chain.rows.close(); }), QStringLiteral("BeforeClose"));
    }

    // Rows sort by name: Nome 000001, Nome 000002, Nome 000003, and record 3 is Nome 000003. The
    // second connection adds Aaa primeiro, which sorts first, so after refresh there are 4 rows,
    // the cursor stays on record 3, and that record is now Nome 000002.
    void refreshKeepsTheRowNumberAndSeesOtherWrites() {
        for (const char* code : {"000001", "000002", "000003"})
            Rows::component(*connection, code, QByteArray("Nome ") + code);
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.setRecNo(3);
        auto other = TestConnection::to(connection->database());
        Rows::component(*other, "000004", "Aaa primeiro");
        other.reset();
        chain.rows.refresh();
        QCOMPARE(chain.rows.recordCount(), 4);
        QCOMPARE(chain.rows.recNo(), 3);
        QCOMPARE(chain.rows.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
    }

    // Codes equal names, so name order gives Alecrim 1, Boldo 2, Camomila 3, Erva doce 4. locate
    // needs an exact match: a different case, a prefix or a trailing space all fail.
    void locateAndNearest() {
        for (const char* name : {"Alecrim", "Boldo", "Camomila", "Erva doce"})
            Rows::component(*connection, name, name);
        ComponentChain chain(*connection);
        chain.rows.open();
        QVERIFY(chain.rows.locate("CODIGO", QByteArray("Camomila")));
        QCOMPARE(chain.rows.recNo(), 3);
        QVERIFY(!chain.rows.locate("CODIGO", QByteArray("camomila")));
        QVERIFY(!chain.rows.locate("CODIGO", QByteArray("Camomil")));
        QVERIFY(!chain.rows.locate("CODIGO", QByteArray("Camomila ")));
        QVERIFY(chain.rows.locate("CODIGO", QByteArray("Erva doce")));
        QCOMPARE(chain.rows.recNo(), 4);
        // Lands on the first name not below Bz, which is Camomila; Zz is above every name, so the
        // cursor goes to the last record, 4.
        chain.rows.findNearest("COMPONENTE", "Bz");
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes(), QByteArray("Camomila"));
        chain.rows.findNearest("COMPONENTE", "Zz");
        QCOMPARE(chain.rows.recNo(), 4);
    }

    // The second connection changes the first row's blob and deletes the second row after the
    // chain has opened. Reading the blob on first use must still succeed, giving either the old or
    // the new value for the changed row and the old value or empty bytes for the deleted one.
    void aBlobIsReadWhenFirstUsedEvenAfterAnotherWorkstationChangedIt() {
        Rows::insert(*connection, "COMPONEN", {"CODIGO", "GRUPO", "FICHATECNICA"},
                     {QByteArray("000001"), QByteArray("FIT"), DbValue::Blob{"antiga"}});
        Rows::insert(*connection, "COMPONEN", {"CODIGO", "GRUPO", "FICHATECNICA"},
                     {QByteArray("000002"), QByteArray("FIT"), DbValue::Blob{"outra"}});
        ComponentChain chain(*connection);
        chain.rows.open();
        auto other = TestConnection::to(connection->database());
        other->execute("update COMPONEN set FICHATECNICA = 'nova' where CODIGO = '000001'");
        other->execute("delete from COMPONEN where CODIGO = '000002'");
        Rows::single(*other, "select count(*) from COMPONEN"); // lets the server collect the old versions
        other.reset();
        const QByteArray first = chain.rows.fieldByName("FICHATECNICA").asBytes();
        QVERIFY2(first == "antiga" || first == "nova", first.constData());
        chain.rows.next();
        const QByteArray second = chain.rows.fieldByName("FICHATECNICA").asBytes();
        QVERIFY2(second == "outra" || second.isEmpty(), second.constData());
    }

    // With no rows to edit, edit() switches the dataset to Insert state.
    void editOnAnEmptyListInserts() {
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.edit();
        QCOMPARE(chain.rows.state(), DataSetState::Insert);
    }
};

// Two attachments on the local server, as two workstations.
class ServerTest : public QObject {
    Q_OBJECT
    QString location;
    std::unique_ptr<Connection> mine;
    std::unique_ptr<Connection> theirs;

private slots:
    // Two connections to the same fresh server copy, and one component written through mine, so
    // each test starts with Boldo under 000001.
    void init() {
        location = TestDatabases::freshServerCopy(QStringLiteral("main"));
        mine = TestConnection::to(location);
        theirs = TestConnection::to(location);
        Rows::component(*mine, "000001", "Boldo");
    }
    void cleanup() {
        mine.reset();
        theirs.reset();
    }
    void cleanupTestCase() { TestDatabases::dropServerCopies(); }

    void attachmentCarriesRoleDialectAndCharacterSet_data() {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("server") << true;
        QTest::newRow("embedded file") << false;
    }
    // Both a server attachment and an embedded one on a copy of the tutorial database must report
    // role NONE, dialect 3 and character set WIN1252.
    void attachmentCarriesRoleDialectAndCharacterSet() {
        QFETCH(bool, onServer);
        QTemporaryDir folder;
        auto connection = onServer
                              ? TestConnection::to(location)
                              : TestConnection::to(TestDatabases::freshCopy(QStringLiteral("tutorial"), folder.path()));
        const QByteArray attributes =
            Rows::single(*connection, "select trim(current_role) || ' ' || d.mon$sql_dialect || ' ' || "
                                      "trim(c.rdb$character_set_name) from mon$attachments a "
                                      "join mon$database d on 1 = 1 join rdb$character_sets c "
                                      "on c.rdb$character_set_id = a.mon$character_set_id "
                                      "where a.mon$attachment_id = current_connection");
        QCOMPARE(attributes, QByteArray("NONE 3 WIN1252"));
        const QByteArray protocol =
            Rows::single(*connection, "select coalesce(mon$remote_protocol, 'embedded') from mon$attachments "
                                      "where mon$attachment_id = current_connection");
        // The remote protocol is null for an embedded attachment, so coalesce turns it into
        // embedded; the value is trimmed before comparing.
        QCOMPARE(protocol.trimmed(), onServer ? QByteArray("TCPv4") : QByteArray("embedded"));
    }

    // theirs removes every other attachment, cutting mine's link. The next refresh must report a
    // lost connection, and the refresh after it must attach again and read Boldo.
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

    // theirs sets CUSTOUNITR after mine has read the row; after mine changes only COMPONENTE and
    // applies, the row shows both changes, so the apply did not overwrite CUSTOUNITR with the
    // value mine had read.
    void keyOnlyWriteBackKeepsTheOtherColumns() {
        ComponentChain chain(*mine);
        chain.rows.open();
        theirs->execute("update COMPONEN set CUSTOUNITR = 12.5 where CODIGO = '000001'");
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Boldo do chile");
        chain.rows.post();
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(Rows::single(*theirs, "select COMPONENTE || ' ' || CUSTOUNITR from COMPONEN"),
                 QByteArray("Boldo do chile 12.50000000"));
    }

    void updateWaitsForAnotherWorkstationsLock_data() {
        QTest::addColumn<bool>("otherCommits");
        QTest::addColumn<int>("refused");
        QTest::newRow("the other commits: update conflict") << true << 1;
        QTest::newRow("the other rolls back: the update goes through") << false << 0;
    }
    // theirs holds an uncommitted update on the same row. applyUpdates runs on another thread and
    // must still be blocked after 700 ms; if theirs commits, mine is refused with an update
    // conflict and COMPONENTE stays Boldo, and if theirs rolls back, mine goes through.
    void updateWaitsForAnotherWorkstationsLock() {
        QFETCH(bool, otherCommits);
        QFETCH(int, refused);
        ComponentChain chain(*mine);
        chain.rows.open();
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Mine");
        chain.rows.post();

        auto lock = theirs->startTransaction();
        Statement(*theirs, "update COMPONEN set CUSTOUNITR = 1 where CODIGO = '000001'").execute(*lock);
        // The lambda holds chain by reference, so get() must be reached before chain goes out of
        // scope.
        auto applying = std::async(std::launch::async, [&] { return chain.rows.applyUpdates(0); });
        QVERIFY(applying.wait_for(std::chrono::milliseconds(700)) == std::future_status::timeout);
        otherCommits ? lock->commit() : lock->rollback();
        QCOMPARE(applying.get(), refused);
        if (refused)
            QVERIFY(chain.rows.changeLog().changes().front().refusal.contains(QStringLiteral("update conflicts")));
        QCOMPARE(Rows::single(*theirs, "select COMPONENTE from COMPONEN"),
                 otherCommits ? QByteArray("Boldo") : QByteArray("Mine"));
    }
};

// Runs both test objects with the same arguments and returns the sum of their failure counts as
// the exit code; each object is destroyed in its own block before the next one runs.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int failures = 0;
    {
        ClientDataSetTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        ServerTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "tst_db.moc"
