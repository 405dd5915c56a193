// Two workstations on one server database: every change the server refuses is explained at once and never
// holds back another; a change that could not reach the server stays pending until it is stored.
#include "FreezingProxy.h"
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"
#include "Workstation.h"

#include "platform/db/CallDeadline.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/messages/SafeHandler.h"

#include <QtTest>

class RefusedChangeTest : public QObject {
    Q_OBJECT
    QString location;
    std::unique_ptr<Connection> server;
    std::unique_ptr<Workstation> mine;
    std::unique_ptr<Workstation> theirs;
    MessageRecorder* messages = nullptr;

    // Every attachment but a new one ends, as when the network drops; the test's own is opened again.
    void dropConnections() {
        server.reset();
        Workstation::dropAttachmentsOf(location);
        server = TestConnection::to(location);
    }

    QList<QByteArray> stored(const QByteArray& sql = "select CODIGO || ' ' || COMPONENTE from COMPONEN order by 1") {
        return Rows::column(*server, sql);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        CallDeadline::setLimit(std::chrono::milliseconds(1000));
    }
    void cleanupTestCase() { TestDatabases::dropServerCopies(); }
    void init() {
        messages = &MessageRecorder::installNew();
        location = TestDatabases::freshServerCopy(QStringLiteral("main"));
        server = TestConnection::to(location);
        Rows::component(*server, "000001", "Boldo");
        mine = std::make_unique<Workstation>(location);
        theirs = std::make_unique<Workstation>(location);
        DM = &mine->dm;
        mine->dm.Componentes.open();
        theirs->dm.Componentes.open();
    }
    void cleanup() {
        mine.reset();
        theirs.reset();
        server.reset();
    }

    void anInsertWhoseCodeAnotherWorkstationTookIsRecoded() {
        mine->dm.Componentes.insert();
        theirs->dm.Componentes.insert();
        QCOMPARE(mine->dm.Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        QCOMPARE(theirs->dm.Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        theirs->dm.Componentes.fieldByName("COMPONENTE").setAsBytes("Alecrim");
        theirs->dm.Componentes.post();
        mine->dm.Componentes.fieldByName("COMPONENTE").setAsBytes("Camomila");
        mine->dm.Componentes.post();
        QCOMPARE(messages->shown, QStringList{QStringLiteral("O código 000002 já foi usado por outra estação; por "
                                                             "isso a inclusão do componente 000003 - Camomila foi "
                                                             "gravada com o código 000003.")});
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Alecrim", "000003 Camomila"}));
        QCOMPARE(mine->dm.Componentes.changeCount(), 0);
        QCOMPARE(mine->dm.Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000003"));
    }

    void aRefusedChangeIsExplainedAndTheNextOneIsStored_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<QByteArray>>("left");
        QTest::newRow("edit of a component deleted elsewhere")
            << "delete from COMPONEN where CODIGO = '000001'"
            << "Não foi possível gravar a alteração do componente 000001 - Cha de boldo: o registro foi excluído ou "
               "alterado por outra estação."
            << QList<QByteArray>{"000001 Alecrim"};
        QTest::newRow("a check the server added")
            << "alter table COMPONEN add constraint SHORT_NAMES check (char_length(COMPONENTE) < 9)"
            << "Não foi possível gravar a alteração do componente 000001 - Cha de boldo: o servidor recusou a "
               "gravação.\r"
            << QList<QByteArray>{"000001 Boldo", "000002 Alecrim"};
    }
    void aRefusedChangeIsExplainedAndTheNextOneIsStored() {
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        QFETCH(QList<QByteArray>, left);
        server->execute(refusal.toLatin1());
        mine->rename("000001", "cha de boldo");
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown.first().startsWith(message), qPrintable(messages->shown.first()));
        QCOMPARE(mine->dm.Componentes.changeCount(), 0);
        mine->add("Alecrim");
        QCOMPARE(stored(), left);
        QCOMPARE(messages->shown.size(), 1);
        // the list shows what the server holds
        QStringList shown;
        for (mine->dm.Componentes.first(); !mine->dm.Componentes.eof(); mine->dm.Componentes.next())
            shown << mine->dm.Componentes.fieldByName("CODIGO").asString();
        QCOMPARE(shown.size(), left.size());
    }

    // Only a taken code is re-coded; another unique value is refused at once, named as it is.
    void aDuplicateValueOtherThanTheCodeIsNotRecoded() {
        server->executeImmediate("create unique index UNIQUE_NAMES on COMPONEN (COMPONENTE)");
        Rows::component(*server, "000002", "Alecrim");
        mine->add("Alecrim");
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown.first().startsWith(QStringLiteral(
                     "Não foi possível gravar a inclusão do componente 000003 - Alecrim: já existe outro registro com "
                     "o mesmo valor num campo que não pode se repetir.")),
                 qPrintable(messages->shown.first()));
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Alecrim"}));
        QCOMPARE(mine->dm.Componentes.changeCount(), 0);
    }

    void aRefusedDeleteBringsTheComponentBack() {
        server->executeImmediate("create exception IN_USE 'Componente em uso'");
        server->executeImmediate("create trigger KEEP_USED for COMPONEN before delete as begin "
                                 "if (old.CODIGO = '000001') then exception IN_USE; end");
        Rows::synonym(*server, "Boldo do chile", "000001");
        mine->remove("000001");
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(
            messages->shown.first().startsWith(QStringLiteral(
                "Não foi possível gravar a exclusão do componente 000001 - Boldo: o servidor recusou a exclusão.")),
            qPrintable(messages->shown.first()));
        QVERIFY(messages->shown.first().contains(QStringLiteral("Componente em uso")));
        QCOMPARE(mine->dm.Componentes.recordCount(), 1);
        QCOMPARE(mine->dm.Componentes.fieldByName("COMPONENTE").asBytes(), QByteArray("Boldo"));
        QCOMPARE(mine->dm.Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Boldo do chile"));
        QCOMPARE(stored("select APELIDO from SINONIMO"), QList<QByteArray>{"Boldo do chile"});
        QCOMPARE(mine->add("Alecrim"), QByteArray("000002"));
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Alecrim"}));
    }

    void aComponentSavedWithTheConnectionDownIsStoredLater() {
        mine->dm.Componentes.insert();
        QCOMPARE(mine->dm.Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        mine->dm.Componentes.fieldByName("COMPONENTE").setAsBytes("Camomila");
        // The connection goes after the before-post checks, which read the server, and before the apply.
        const ClientDataSet::Event apply = mine->dm.Componentes.AfterPost;
        mine->dm.Componentes.AfterPost = [&](ClientDataSet& rows) {
            dropConnections();
            apply(rows);
        };
        mine->dm.Componentes.post();
        mine->dm.Componentes.AfterPost = apply;
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown.first().startsWith(QStringLiteral(
                     "A conexão com o servidor foi perdida: a inclusão do componente 000002 - Camomila ainda não foi "
                     "gravada.")),
                 qPrintable(messages->shown.first()));
        QCOMPARE(mine->dm.Componentes.changeCount(), 1);
        QCOMPARE(mine->add("Alecrim"), QByteArray("000003")); // above the code still pending
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Camomila", "000003 Alecrim"}));
        QCOMPARE(mine->dm.Componentes.changeCount(), 0);
        QCOMPARE(messages->shown.size(), 1);
    }

    // The connection may drop after the server committed: the answer is lost, the row is there all the same.
    void anInsertWhoseCommitReachedTheServerIsNotStoredTwice() {
        dropBeforeSending(mine->dm.Componentes.AfterPost, [&] { mine->add("Camomila"); });
        Rows::component(*server, "000002", "Camomila"); // what the lost commit stored
        messages->shown.clear();
        QCOMPARE(mine->add("Alecrim"), QByteArray("000003"));
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Camomila", "000003 Alecrim"}));
        QCOMPARE(mine->dm.Componentes.changeCount(), 0);
    }

    // The synonym panel closed with a synonym still pending: the end of the program stores it.
    void aSynonymPendingInAClosedListIsStoredAtTheEnd() {
        mine->dm.Sinonimos.append();
        mine->dm.Sinonimos.fieldByName("APELIDO").setAsBytes("Boldo do chile");
        mine->dm.Sinonimos.fieldByName("GRUPO").setAsBytes("FIT");
        dropBeforeSending(mine->dm.Sinonimos.AfterPost, [&] { mine->dm.Sinonimos.post(); });
        mine->dm.Sinonimos.close();
        messages->shown.clear();
        mine.reset();
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(stored("select APELIDO || ' ' || CODIGO from SINONIMO"), QList<QByteArray>{"Boldo do chile 000001"});
    }

    void aSynonymSavedWithTheConnectionDownSurvivesMovingAndIsStoredLater() {
        Rows::component(*server, "000002", "Camomila");
        mine->dm.Componentes.refresh();
        QVERIFY(mine->dm.Componentes.locate("CODIGO", QByteArray("000001")));
        mine->dm.Sinonimos.append();
        dropConnections();
        mine->dm.Sinonimos.fieldByName("APELIDO").setAsBytes("Boldo do chile");
        mine->dm.Sinonimos.post();
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown.first().startsWith(QStringLiteral("A conexão com o servidor foi perdida")));
        mine->dm.Componentes.next(); // the synonym list is read again for the other component
        mine->dm.Sinonimos.close();
        mine->dm.LoadSynonymsOfCurrent();
        mine->addSynonym("Macela");
        QCOMPARE(stored("select APELIDO || ' ' || CODIGO from SINONIMO order by 1"),
                 (QList<QByteArray>{"Boldo do chile 000001", "Macela 000002"}));
        QCOMPARE(mine->dm.Sinonimos.changeCount(), 0);
    }

    QList<QByteArray> listedSynonyms() {
        QList<QByteArray> names;
        ClientDataSet& rows = mine->dm.Sinonimos;
        for (rows.first(); !rows.eof(); rows.next())
            names << rows.fieldByName("APELIDO").asBytes();
        return names;
    }

    // A synonym saved during a drop stays in the list read again after each Enter, and typed again it is the
    // same synonym.
    void aPendingSynonymStaysListedAndTypedAgainIsStoredOnce() {
        mine->dm.LoadSynonymsOfCurrent();
        dropBeforeSending(mine->dm.Sinonimos.AfterPost, [&] { mine->addSynonym("Macela"); });
        mine->dm.LoadSynonymsOfCurrent();
        QCOMPARE(listedSynonyms(), QList<QByteArray>{"Macela"});
        mine->addSynonym("Macela");
        mine->dm.LoadSynonymsOfCurrent();
        QCOMPARE(listedSynonyms(), QList<QByteArray>{"Macela"});
        QCOMPARE(stored("select APELIDO || ' ' || CODIGO from SINONIMO"), QList<QByteArray>{"Macela 000001"});
        QCOMPARE(mine->dm.Sinonimos.changeCount(), 0);
    }

    void aPendingSynonymWhoseCommitReachedTheServerIsNotStoredTwice() {
        mine->dm.LoadSynonymsOfCurrent();
        dropBeforeSending(mine->dm.Sinonimos.AfterPost, [&] { mine->addSynonym("Macela"); });
        Rows::synonym(*server, "Macela", "000001"); // what the lost commit stored
        mine->dm.LoadSynonymsOfCurrent();
        mine->addSynonym("Marcela");
        QCOMPARE(stored("select APELIDO || ' ' || CODIGO from SINONIMO order by 1"),
                 (QList<QByteArray>{"Macela 000001", "Marcela 000001"}));
        QCOMPARE(mine->dm.Sinonimos.changeCount(), 0);
    }

    // Changing a synonym still waiting to be inserted changes what will be inserted.
    void aPendingSynonymChangedAgainIsInsertedWithTheNewText() {
        mine->dm.LoadSynonymsOfCurrent();
        dropBeforeSending(mine->dm.Sinonimos.AfterPost, [&] { mine->addSynonym("Macela"); });
        mine->dm.LoadSynonymsOfCurrent();
        messages->shown.clear();
        QVERIFY(mine->dm.Sinonimos.locate("APELIDO", QByteArray("Macela")));
        mine->dm.Sinonimos.edit();
        mine->dm.Sinonimos.fieldByName("APELIDO").setAsBytes("Marcela");
        mine->dm.Sinonimos.post();
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(stored("select APELIDO || ' ' || CODIGO from SINONIMO"), QList<QByteArray>{"Marcela 000001"});
        QCOMPARE(mine->dm.Sinonimos.changeCount(), 0);
    }

    void aServerThatStopsAnsweringNeverFreezesTheWorkstation() {
        FreezingProxy proxy;
        Workstation far(proxy.through(location));
        DM = &far.dm;
        far.dm.Componentes.open();
        far.dm.Componentes.insert();
        far.dm.Componentes.fieldByName("COMPONENTE").setAsBytes("Camomila");
        const ClientDataSet::Event apply = far.dm.Componentes.AfterPost;
        far.dm.Componentes.AfterPost = [&](ClientDataSet& rows) {
            proxy.freeze();
            apply(rows);
        };
        QElapsedTimer clock;
        clock.start();
        SafeHandler::run([&] { far.dm.Componentes.post(); });
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        far.dm.Componentes.AfterPost = apply;
        QCOMPARE(messages->exceptions, QStringList());
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown.first().startsWith(QStringLiteral("A conexão com o servidor foi perdida: a inclusão "
                                                                   "do componente 000002 - Camomila")),
                 qPrintable(messages->shown.first()));
        QCOMPARE(far.dm.Componentes.changeCount(), 1);
        // browsing goes on without the server, and the next save once it answers sends both
        clock.restart();
        SafeHandler::run([&] { far.dm.Componentes.first(); });
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        proxy.thaw();
        QCOMPARE(far.add("Alecrim"), QByteArray("000003"));
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Camomila", "000003 Alecrim"}));
        QCOMPARE(far.dm.Componentes.changeCount(), 0);
    }

    // The connection goes after the rules that read the server and before the change is sent.
    void dropBeforeSending(ClientDataSet::Event& rule, const std::function<void()>& change) {
        const ClientDataSet::Event send = rule;
        rule = [&](ClientDataSet& rows) {
            dropConnections();
            send(rows);
        };
        change();
        rule = send;
    }

    void aComponentAndItsSynonymsAreDeletedAllOrNothing() {
        Rows::synonym(*server, "Boldo do chile", "000001");
        server->executeImmediate("create exception SYNONYM_KEPT 'Sinonimo em uso'");
        server->executeImmediate("create trigger KEEP_SYNONYMS for SINONIMO before delete as begin "
                                 "exception SYNONYM_KEPT; end");
        SafeHandler::run([&] { mine->remove("000001"); });
        QCOMPARE(messages->exceptions, QStringList());
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown.first().startsWith(QStringLiteral("Não foi possível gravar a exclusão do componente "
                                                                   "000001 - Boldo: o servidor recusou a exclusão.")),
                 qPrintable(messages->shown.first()));
        QCOMPARE(stored(), QList<QByteArray>{"000001 Boldo"});
        QCOMPARE(stored("select APELIDO from SINONIMO"), QList<QByteArray>{"Boldo do chile"});
    }

    void aSynonymOfAComponentDeletedElsewhereIsRefused() {
        Rows::component(*server, "000002", "Camomila");
        mine->dm.Componentes.refresh();
        QVERIFY(mine->dm.Componentes.locate("CODIGO", QByteArray("000002")));
        theirs->dm.Componentes.refresh();
        theirs->remove("000002");
        mine->addSynonym("Macela");
        QCOMPARE(messages->shown, QStringList{QStringLiteral("Não foi possível gravar a inclusão do sinônimo "
                                                             "\"Macela\" do componente 000002: o componente foi "
                                                             "excluído por outra estação.")});
        QCOMPARE(stored("select APELIDO from SINONIMO"), QList<QByteArray>());
        QCOMPARE(mine->dm.Sinonimos.changeCount(), 0);
    }

    void aDeleteStoredAtCloseTakesItsSynonyms() {
        Rows::synonym(*server, "Boldo do chile", "000001");
        dropBeforeSending(mine->dm.Componentes.AfterDelete, [&] { mine->remove("000001"); });
        QCOMPARE(mine->dm.Componentes.changeCount(), 1);
        mine.reset();
        QCOMPARE(stored(), QList<QByteArray>());
        QCOMPARE(stored("select APELIDO from SINONIMO"), QList<QByteArray>());
    }

    void aRecodedInsertTakesItsPendingSynonyms() {
        dropBeforeSending(mine->dm.Componentes.AfterPost, [&] { mine->add("Camomila"); });
        mine->dm.Sinonimos.append();
        mine->dm.Sinonimos.fieldByName("APELIDO").setAsBytes("Macela");
        mine->dm.Sinonimos.fieldByName("GRUPO").setAsBytes("FIT");
        dropBeforeSending(mine->dm.Sinonimos.AfterPost, [&] { mine->dm.Sinonimos.post(); });
        Rows::component(*server, "000002", "Alecrim"); // another workstation takes the code
        QCOMPARE(mine->add("Erva doce"), QByteArray("000003"));
        mine.reset();
        QCOMPARE(stored(),
                 (QList<QByteArray>{"000001 Boldo", "000002 Alecrim", "000003 Erva doce", "000004 Camomila"}));
        QCOMPARE(stored("select APELIDO || ' ' || CODIGO from SINONIMO"), QList<QByteArray>{"Macela 000004"});
    }

    // The close re-codes a pending insert whose code was taken, and tries once more after a stale attachment.
    void closeStoresAPendingInsertWhoseCodeWasTaken() {
        dropBeforeSending(mine->dm.Componentes.AfterPost, [&] { mine->add("Camomila"); });
        Rows::component(*server, "000002", "Alecrim");
        QCOMPARE(mine->dm.NextComponentCode(), 2); // attached again
        dropConnections();
        messages->shown.clear();
        mine.reset();
        QCOMPARE(messages->shown, QStringList{QStringLiteral("O código 000002 já foi usado por outra estação; por "
                                                             "isso a inclusão do componente 000003 - Camomila foi "
                                                             "gravada com o código 000003.")});
        QCOMPARE(stored(), (QList<QByteArray>{"000001 Boldo", "000002 Alecrim", "000003 Camomila"}));
    }

    void browsingWithTheConnectionGoneSpeaksPortugueseAndTheNextActionReconnects() {
        dropConnections();
        SafeHandler::run([&] { mine->dm.Componentes.refresh(); });
        QCOMPARE(messages->exceptions.size(), 1);
        QVERIFY2(messages->exceptions.first().contains(QStringLiteral("a conexão com o servidor foi perdida")),
                 qPrintable(messages->exceptions.first()));
        SafeHandler::run([&] { mine->dm.Componentes.refresh(); });
        QCOMPARE(messages->exceptions.size(), 1);
        QCOMPARE(mine->dm.Componentes.fieldByName("COMPONENTE").asBytes(), QByteArray("Boldo"));
    }
};

QTEST_GUILESS_MAIN(RefusedChangeTest)

#include "RefusedChangeTest.moc"
