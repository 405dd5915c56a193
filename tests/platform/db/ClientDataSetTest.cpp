// The client-dataset engine on real databases.
#include "ComponentChain.h"
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "platform/db/DbError.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>
#include <QtTest>

// Before each test, init copies the "main" database into the temporary folder and connects to the
// copy, so every test starts from the same rows. cleanup closes that connection.
class ClientDataSetTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    std::unique_ptr<Connection> connection;

private slots:
    // Brazilian Portuguese makes setAsString and displayText use comma decimals, dot grouping and
    // day/month dates.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void init() { connection = TestConnection::to(TestDatabases::freshCopy(QStringLiteral("main"), folder.path())); }
    void cleanup() { connection.reset(); }

    // The inner block writes and applies through one chain and then drops it. A second chain reads
    // the row back from the server, so the comparisons see stored values and not the cache.
    void valuesRoundTripExactly() {
        const QByteArray accented = "A\xe7\xfa\x63\x61r \xc1gua \x80 d'\xe1gua"; // Windows-1252 bytes
        {
            ComponentChain chain(*connection);
            chain.rows.open();
            chain.rows.append();
            chain.rows.fieldByName("CODIGO").setAsBytes("000001");
            chain.rows.fieldByName("COMPONENTE").setAsBytes(accented);
            chain.rows.fieldByName("GRUPO").setAsBytes("FIT");
            // Typed in Brazilian form with a comma, it is stored as "1234567890.12345678".
            chain.rows.fieldByName("MULTIPLICADOR").setAsString(QStringLiteral("1234567890,12345678"));
            // Rounded to eight decimals, this is stored as "1.23456790".
            chain.rows.fieldByName("CUSTOUNITR").setAsFloat(1.234567895);
            chain.rows.fieldByName("QDEESTOQUE").setAsFloat(0.1);
            // The two-digit year 27 is read as 2027.
            chain.rows.fieldByName("VALIDADE").setAsString(QStringLiteral("31/12/27"));
            // A text of more than 64 KiB, followed by the non-ASCII bytes, goes into the blob.
            chain.rows.fieldByName("FICHATECNICA").setAsBytes(QByteArray(70000, 'x') + accented);
            chain.rows.fieldByName("TEMPOMANIP").setAsInteger(-7);
            chain.rows.post();
            const int refused = chain.rows.applyUpdates(0);
            // applyUpdates returns how many changes were refused. On a refusal, the first change's
            // server message becomes the failure text.
            QVERIFY2(refused == 0,
                     refused ? qPrintable(chain.rows.changeLog().changes().front().refusedBy->message()) : "");
        }
        ComponentChain again(*connection);
        again.rows.open();
        QCOMPARE(again.rows.recordCount(), 1);
        QCOMPARE(again.rows.fieldByName("COMPONENTE").asBytes(), accented);
        QCOMPARE(again.rows.fieldByName("MULTIPLICADOR").asBytes(), QByteArray("1234567890.12345678"));
        // The display format rounds to four decimals and groups thousands with dots.
        QCOMPARE(again.rows.fieldByName("MULTIPLICADOR").displayText(), QStringLiteral("1.234.567.890,1235"));
        QCOMPARE(again.rows.fieldByName("CUSTOUNITR").asBytes(), QByteArray("1.23456790"));
        // The stored 1.23456790 shows as 1,2346.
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

    // COMPONENTE holds 70 characters, so 80 typed are cut to 70. Empty text makes the field null,
    // while blanks are kept as they are.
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

    // Posting without CODIGO throws a DbError. OnPostError sees the Portuguese message first, the
    // row stays in Insert and the typed COMPONENTE is kept.
    void postRefusesAMissingRequiredField() {
        ComponentChain chain(*connection);
        QStringList errors;
        chain.rows.OnPostError = [&](ClientDataSet&, const std::exception& error) { errors << error.what(); };
        chain.rows.open();
        chain.rows.append();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Camomila");
        QVERIFY_THROWS_EXCEPTION(DbError, chain.rows.post());
        QCOMPARE(errors, QStringList{QStringLiteral("O campo 'CODIGO' precisa ter um valor.")});
        QCOMPARE(chain.rows.state(), DataSetState::Insert);
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes(), QByteArray("Camomila"));
    }

    void applyHonoursTheErrorLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<QByteArray>>("stored");
        QTest::addColumn<int>("left");
        // With limit 0, the one refusal undoes the accepted insert of 000002. Only the existing
        // 000001 stays on the server, and both changes stay pending.
        QTest::newRow("limit 0: the refused row rolls back all") << 0 << QList<QByteArray>{"000001"} << 2;
        // With limit 1, one refusal is allowed, so 000002 is committed and only the refused change
        // is left.
        QTest::newRow("limit 1: the rest is committed") << 1 << QList<QByteArray>{"000001", "000002"} << 1;
    }
    void applyHonoursTheErrorLimit() {
        QFETCH(int, limit);
        QFETCH(QList<QByteArray>, stored);
        QFETCH(int, left);
        // The existing 000001 makes the later insert of 000001 clash on the key.
        Rows::component(*connection, "000001", "Boldo");
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.add("000002", "Camomila");
        chain.add("000001", "Duplicada");
        QCOMPARE(chain.rows.applyUpdates(limit), 1);
        QCOMPARE(Rows::column(*connection, "select CODIGO from COMPONEN order by CODIGO"), stored);
        QCOMPARE(chain.rows.changeCount(), left);
        QVERIFY(chain.rows.changeLog().changes().back().refusedBy->message().contains(
            QStringLiteral("PRIMARY or UNIQUE KEY")));
        // the refused change is sent again at the next apply, with what the row holds now
        QVERIFY(chain.rows.locate("COMPONENTE", QByteArray("Duplicada")));
        // The refused row is given a free code, and its pending insert now carries 000003.
        chain.rows.edit();
        chain.rows.fieldByName("CODIGO").setAsBytes("000003");
        chain.rows.post();
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(chain.rows.changeCount(), 0);
        QCOMPARE(Rows::column(*connection, "select CODIGO from COMPONEN order by CODIGO"),
                 (QList<QByteArray>{"000001", "000002", "000003"}));
    }

    void numbersOutOfRangeAreRefusedNamingTheField_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("set");
        // numeric(18,8) leaves ten integer digits, and 1e11 has twelve.
        QTest::newRow("1e11 into numeric(18,8), typed") << QByteArray("MULTIPLICADOR") << "100000000000" << 0.0;
        QTest::newRow("1e11 into numeric(18,8), set") << QByteArray("MULTIPLICADOR") << QString() << 1e11;
        // 3000000000 is above 2147483647, the largest 32-bit integer.
        QTest::newRow("3e9 into an integer") << QByteArray("TEMPOMANIP") << "3000000000" << 0.0;
        // numeric(15,8) leaves seven integer digits, and 12345678 has eight.
        QTest::newRow("12345678 into numeric(15,8)") << QByteArray("CUSTOUNITR") << QString() << 12345678.0;
    }
    void numbersOutOfRangeAreRefusedNamingTheField() {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(double, set);
        Rows::component(*connection, "000001", "Boldo");
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.edit();
        try {
            // Either way the setter must throw. Its error names the field and is marked as too
            // large.
            typed.isEmpty() ? chain.rows.fieldByName(field).setAsFloat(set)
                            : chain.rows.fieldByName(field).setAsString(typed);
            QFAIL("a value out of range was taken");
        } catch (const DbError& error) {
            QVERIFY2(error.message().contains(QString::fromLatin1(field)), qPrintable(error.message()));
            QVERIFY(error.isValueTooLarge());
        }
        // The refused value never reached the field, so the row posts and applies with that field
        // still null.
        chain.rows.post();
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(Rows::single(*connection, "select count(*) from COMPONEN where " + field + " is null"),
                 QByteArray("1"));
    }

    void largeStockValuesShowTheirOwnDigits() {
        // 9.3e14 is written with all of its digits, not in exponent form.
        QCOMPARE(DisplayFormat::number(9.3e14, QStringLiteral("#,###,##0.0000"), QLocale()),
                 QStringLiteral("930.000.000.000.000,0000"));
        // For -1e300, only the start of the text is compared with QLocale's own fixed-point text.
        QCOMPARE(DisplayFormat::number(-1e300, QStringLiteral("#,###,##0.0000"), QLocale()).left(4),
                 QLocale().toString(-1e300, 'f', 0).left(4));
        const Decimal smallest{std::numeric_limits<qint64>::min(), 2};
        // The lowest qint64, -9223372036854775808, at scale 2 prints exactly as
        // -92233720368547758.08.
        QCOMPARE(smallest.toText(), QByteArray("-92233720368547758.08"));
        const Decimal greatest{std::numeric_limits<qint64>::max(), 0};
        // One more decimal multiplies the largest qint64 by ten, which doesn't fit, so tryRescaled
        // gives nothing.
        QVERIFY(!greatest.tryRescaled(1));
        // An exponent this large can't be held at scale 2, so parse gives nothing.
        QVERIFY(!Decimal::parse("1e999999", 2));
    }

    void numbersThatFitOnceRoundedAreRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("more decimals than numeric(18,8) keeps")
            << QByteArray("9300000000.123456789") << 8 << QByteArray("9300000000.12345679");
        // At eight decimals, 3e-11 rounds to zero.
        QTest::newRow("too small for the scale") << QByteArray("3e-11") << 8 << QByteArray("0.00000000");
        // -5e-9 is half of the last place, and it rounds away from zero to -0.00000001.
        QTest::newRow("rounds up to the scale") << QByteArray("-5e-9") << 8 << QByteArray("-0.00000001");
        QTest::newRow("the lowest value")
            << Decimal{std::numeric_limits<qint64>::min(), 8}.toText() << 8 << QByteArray("-92233720368.54775808");
    }
    void numbersThatFitOnceRoundedAreRead() {
        QFETCH(QByteArray, text);
        QFETCH(int, scale);
        QFETCH(QByteArray, read);
        const auto number = Decimal::parse(text, scale);
        QVERIFY(number);
        QCOMPARE(number->toText(), read);
        // At scale 8, the largest qint64 reads 92233720368.54775807, so this text is one unit past
        // it.
        QVERIFY(!Decimal::parse("92233720368.54775808", 8)); // one above the greatest
    }

    void aTriggerAddedWhileRunningTakesEffectAtTheNextApply() {
        Rows::component(*connection, "000001", "Alecrim");
        Rows::component(*connection, "000002", "Boldo");
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.deleteRecord();
        // The first delete goes through before any trigger exists.
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        auto other = TestConnection::to(connection->database());
        other->executeImmediate("create exception IN_USE 'Componente em uso'");
        // Created on a second connection, which is closed before the next apply.
        other->executeImmediate("create trigger KEEP_ALL for COMPONEN before delete as begin exception IN_USE; end");
        other.reset();
        chain.rows.deleteRecord();
        // The second delete is refused, and the refusal carries the exception's text.
        QCOMPARE(chain.rows.applyUpdates(0), 1);
        QVERIFY(chain.rows.changeLog().changes().front().refusedBy->message().contains(
            QStringLiteral("Componente em uso")));
    }

    // After editing the first row and deleting the last, apply finds each row by its key, so only
    // the edited row is left.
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

    void eventsFollowTheStateTable() {
        Rows::component(*connection, "000001", "Boldo");
        Rows::component(*connection, "000002", "Camomila");
        ComponentChain chain(*connection);
        QStringList events;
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
        // Clears the log, runs one action and returns the events it raised, joined by spaces.
        const auto step = [&](const std::function<void()>& action) {
            events.clear();
            action();
            return events.join(QLatin1Char(' '));
        };
        // Opening raises only AfterScroll.
        QCOMPARE(step([&] { chain.rows.open(); }), QStringLiteral("AfterScroll"));
        QCOMPARE(step([&] { chain.rows.next(); }), QStringLiteral("AfterScroll"));
        QCOMPARE(step([&] { chain.rows.insert(); }), QStringLiteral("BeforeInsert AfterInsert AfterScroll"));
        QCOMPARE(step([&] { chain.rows.cancel(); }), QStringLiteral("AfterCancel AfterScroll"));
        // Cancelling the insert goes back to row 2, where next() had left the cursor.
        QCOMPARE(chain.rows.recNo(), 2);
        // Editing raises BeforeEdit only, and cancelling an edit doesn't scroll.
        QCOMPARE(step([&] { chain.rows.edit(); }), QStringLiteral("BeforeEdit"));
        QCOMPARE(step([&] { chain.rows.cancel(); }), QStringLiteral("AfterCancel"));
        QCOMPARE(step([&] { chain.rows.deleteRecord(); }), QStringLiteral("BeforeDelete AfterDelete AfterScroll"));
        // Applying and refreshing raise no events at all.
        QCOMPARE(step([&] { chain.rows.applyUpdates(0); }), QString());
        QCOMPARE(step([&] { chain.rows.refresh(); }), QString());
        QCOMPARE(step([&] { chain.rows.close(); }), QStringLiteral("BeforeClose"));
    }

    void refreshKeepsTheCurrentRowByItsKeyAndSeesOtherWrites() {
        for (const char* code : {"000001", "000002", "000003"})
            Rows::component(*connection, code, QByteArray("Nome ") + code);
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.setRecNo(3);
        auto other = TestConnection::to(connection->database());
        // The new row's name sorts first, so 000003 moves from row 3 to row 4, and refresh follows
        // it there.
        Rows::component(*other, "000004", "Aaa primeiro");
        chain.rows.refresh();
        QCOMPARE(chain.rows.recordCount(), 4);
        QCOMPARE(chain.rows.recNo(), 4);
        QCOMPARE(chain.rows.fieldByName("CODIGO").asBytes(), QByteArray("000003"));
        // With 000003 gone, row 3 now holds 000002.
        other->execute("delete from COMPONEN where CODIGO = '000003'");
        chain.rows.refresh(); // a row gone keeps the row number
        QCOMPARE(chain.rows.recNo(), 3);
        QCOMPARE(chain.rows.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
    }

    // The insert of 000001 is refused because of Boldo. Its pending change then also takes the
    // FICHATECNICA edit.
    void pendingChangesOutliveRefreshAndReopen() {
        Rows::component(*connection, "000001", "Boldo");
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.add("000001", "Duplicada");
        chain.rows.edit();
        chain.rows.fieldByName("FICHATECNICA").setAsBytes("ficha mantida");
        chain.rows.post();
        // After this refusal, refresh, close and open still keep the one pending change.
        QCOMPARE(chain.rows.applyUpdates(0), 1);
        chain.rows.refresh();
        chain.rows.close();
        chain.rows.open();
        QCOMPARE(chain.rows.recordCount(), 1);
        QCOMPARE(chain.rows.changeCount(), 1);
        // Removing Boldo frees the key, so the kept insert now goes through with both the name and
        // the ficha.
        connection->execute("delete from COMPONEN");
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(
            Rows::single(*connection, "select COMPONENTE || ' ' || cast(FICHATECNICA as varchar(40)) from COMPONEN"),
            QByteArray("Duplicada ficha mantida"));
    }

    // The list read again shows the pending changes it is asked for as they will be sent, and a later change
    // of a row shown changes what will be sent.
    void pendingRowsPutBackShowAndTakeLaterChanges() {
        for (const char* code : {"000001", "000002", "000003"})
            Rows::component(*connection, code, QByteArray("Nome ") + code);
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Boldo");
        chain.rows.fieldByName("FICHATECNICA").setAsBytes("ficha mantida");
        chain.rows.post();
        chain.rows.next();
        chain.rows.deleteRecord();
        chain.add("000004", "Camomila");
        chain.rows.close();
        chain.rows.open();
        // The filter lets through every pending change except the insert of 000004. The listing
        // then shows the untouched 000003, and after it 000001 with its pending edit. The deleted
        // 000002 and the filtered 000004 don't appear.
        chain.rows.listPendingRows([&](const ChangeLog::Change& change) {
            return chain.rows.changeValue(change, "CODIGO").toText() != "000004";
        });
        QList<QByteArray> listed;
        for (chain.rows.first(); !chain.rows.eof(); chain.rows.next())
            listed << chain.rows.fieldByName("CODIGO").asBytes() + ' ' +
                          chain.rows.fieldByName("COMPONENTE").asBytes() + ' ' +
                          chain.rows.fieldByName("FICHATECNICA").asBytes();
        QCOMPARE(listed, (QList<QByteArray>{"000003 Nome 000003 ", "000001 Boldo ficha mantida"}));
        // After the loop the cursor sits on 000001, the last row. Its edit joins that row's
        // pending change, so three changes remain.
        chain.rows.edit();
        chain.rows.fieldByName("COMPONENTE").setAsBytes("Boldo do chile");
        chain.rows.post();
        QCOMPARE(chain.rows.changeCount(), 3);
        // Apply sends all three pending changes, the filtered insert of 000004 among them.
        QCOMPARE(chain.rows.applyUpdates(0), 0);
        QCOMPARE(Rows::column(*connection, "select CODIGO || ' ' || COMPONENTE || ' ' || "
                                           "coalesce(cast(FICHATECNICA as varchar(40)), '') from COMPONEN order by 1"),
                 (QList<QByteArray>{"000001 Boldo do chile ficha mantida", "000003 Nome 000003 ", "000004 Camomila "}));
    }

    // Here each code equals its name. locate matches only exactly, so a different case, a prefix
    // or a trailing blank all fail.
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
        // "Bz" falls between Boldo and Camomila, so findNearest stops on Camomila.
        chain.rows.findNearest("COMPONENTE", "Bz");
        QCOMPARE(chain.rows.fieldByName("COMPONENTE").asBytes(), QByteArray("Camomila"));
        // Past the last name, the cursor stays on row 4.
        chain.rows.findNearest("COMPONENTE", "Zz");
        QCOMPARE(chain.rows.recNo(), 4);
    }

    void aBlobIsReadWhenFirstUsedEvenAfterAnotherWorkstationChangedIt() {
        Rows::insert(*connection, "COMPONEN", {"CODIGO", "GRUPO", "FICHATECNICA"},
                     {QByteArray("000001"), QByteArray("FIT"), DbValue::Blob{"antiga"}});
        Rows::insert(*connection, "COMPONEN", {"CODIGO", "GRUPO", "FICHATECNICA"},
                     {QByteArray("000002"), QByteArray("FIT"), DbValue::Blob{"outra"}});
        ComponentChain chain(*connection);
        chain.rows.open();
        auto other = TestConnection::to(connection->database());
        // The other connection changes 000001's blob and deletes 000002 after the list was read.
        other->execute("update COMPONEN set FICHATECNICA = 'nova' where CODIGO = '000001'");
        other->execute("delete from COMPONEN where CODIGO = '000002'");
        Rows::single(*other, "select count(*) from COMPONEN"); // lets the server collect the old versions
        other.reset();
        const QByteArray first = chain.rows.fieldByName("FICHATECNICA").asBytes();
        // The blob is read on first use, so it may show either the old value or the new one.
        QVERIFY2(first == "antiga" || first == "nova", first.constData());
        chain.rows.next();
        const QByteArray second = chain.rows.fieldByName("FICHATECNICA").asBytes();
        // The deleted row's blob may still read as before, or come back empty.
        QVERIFY2(second == "outra" || second.isEmpty(), second.constData());
    }

    // On an empty list, edit() starts an insert instead.
    void editOnAnEmptyListInserts() {
        ComponentChain chain(*connection);
        chain.rows.open();
        chain.rows.edit();
        QCOMPARE(chain.rows.state(), DataSetState::Insert);
    }
};

QTEST_GUILESS_MAIN(ClientDataSetTest)

#include "ClientDataSetTest.moc"
