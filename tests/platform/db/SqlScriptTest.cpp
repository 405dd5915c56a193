// The schema loader shared by the tests and the demo: where statements end, and what reaches the database.
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlScript.h"

#include <QTemporaryDir>
#include <QtTest>

using Statements = QList<QByteArray>;

// One temporary directory shared by every test in the class. Each database copy and script written
// in it stays until the test object is destroyed.
class SqlScriptTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    // Each row pairs a script with the statements it must yield. Ending semicolons, surrounding
    // whitespace and -- comments outside quotes are dropped, and so are empty statements and
    // commit statements.
    void cutsStatementsWhereTheyEnd_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<Statements>("statements");
        const QByteArray one = "insert into T values (1)";
        const QByteArray two = "insert into T values (2)";
        // The comment's semicolon ends nothing, and the lone ";" on its own line makes an empty
        // statement that is dropped.
        QTest::newRow("comments and empty statements")
            << QByteArray("-- tables; and more\n" + one + ";\n;\n  -- last\n") << Statements{one};
        // Inside quotes, a semicolon, a newline and "--" are all kept as text.
        QTest::newRow("semicolon and dashes in text")
            << QByteArray("insert into T values ('a; b\n-- c');") << Statements{"insert into T values ('a; b\n-- c')"};
        // A doubled quote stays inside the text, so the semicolon after it does not end the
        // statement.
        QTest::newRow("doubled quote in text") << QByteArray("insert into T values ('Pau d''arco; x');")
                                               << Statements{"insert into T values ('Pau d''arco; x')"};
        // The apostrophe in the comment must not open a quoted text; if it did, the two inserts
        // would run together.
        QTest::newRow("apostrophe in a comment")
            << QByteArray("-- Pau d'arco\n" + one + ";\n" + two + ";") << Statements{one, two};
        // A comment after a semicolon is dropped, and the last statement needs no semicolon.
        QTest::newRow("comment after a statement")
            << QByteArray(one + "; -- then; 'more\n" + two) << Statements{one, two};
        // Commits are dropped in any letter case and with a space before the semicolon.
        QTest::newRow("the script's commits") << QByteArray(one + ";\ncommit;\nCOMMIT ;\n") << Statements{one};
        // The script's UTF-8 ç comes out as the single Windows-1252 byte 0xE7.
        QTest::newRow("accented text") << QByteArray("insert into T values ('Viçosa');")
                                       << Statements{"insert into T values ('Vi\xe7osa')"};
    }

    void cutsStatementsWhereTheyEnd() {
        QFETCH(QByteArray, script);
        QFETCH(Statements, statements);
        QCOMPARE(SqlScript::statements(script), statements);
    }

    // A UTF-8 character with no Windows-1252 byte makes statements() throw DbError rather than
    // pass the text on.
    void refusesTextWindows1252CannotHold() {
        QVERIFY_THROWS_EXCEPTION(DbError, SqlScript::statements("insert into T values ('a \xe2\x86\x92 b');"));
    }

    // Loads each demo script into a fresh copy of its database, then reads back one accented value
    // as Windows-1252 bytes.
    void demoScriptsLoadWithTheirAccents_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("main") << QStringLiteral("main") << QStringLiteral("demo-data.sql")
                              << QByteArray("select NOMEFANTASIA from FORNECED where CODIGO = '0002'")
                              << QByteArray("Flora Vi\xe7osa");
        QTest::newRow("tutorial") << QStringLiteral("tutorial") << QStringLiteral("tutorial-demo.sql")
                                  << QByteArray("select first 1 ASSUNTO from TUTORIAL where PAGINA = 1 and "
                                                "ASSUNTO starting with 'CADASTRO DE MAT'")
                                  << QByteArray("CADASTRO DE MAT\xc9RIAS PRIMAS ALOP\xc1TICAS");
    }

    void demoScriptsLoadWithTheirAccents() {
        QFETCH(QString, database);
        QFETCH(QString, script);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, expected);
        // Each row runs its script on a new copy of the database placed in the shared folder.
        auto connection = TestConnection::to(TestDatabases::freshCopy(database, folder.path()));
        SqlScript::run(*connection, TestDatabases::schemaPath(script));
        QCOMPARE(Rows::single(*connection, query), expected);
    }

    // The script's first insert is valid and its second names a missing table. The error must name
    // both the script's path and that table.
    void aFailingStatementIsReportedWithItsScript() {
        const QString path = folder.filePath(QStringLiteral("broken.sql"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("insert into COTDOLAR (COTDOLAR) values (5.45);\ninsert into NO_SUCH_TABLE values (1);\n");
        file.close();
        auto connection = TestConnection::to(TestDatabases::freshCopy(QStringLiteral("main"), folder.path()));
        try {
            SqlScript::run(*connection, path);
            QFAIL("the broken script ran to its end");
        } catch (const DbError& error) {
            QVERIFY2(error.message().contains(path) && error.message().contains(QStringLiteral("NO_SUCH_TABLE")),
                     qPrintable(error.message()));
        }
        // The count is read on the same connection after the failure, and one row is expected.
        QCOMPARE(Rows::single(*connection, "select count(*) from COTDOLAR"), QByteArray("1"));
    }
};

// Runs without a GUI application.
QTEST_GUILESS_MAIN(SqlScriptTest)
#include "SqlScriptTest.moc"
