// The statements a loader derives from a list's statement: the rows with their versions, the narrow read of keys
// and versions, the rows of given keys, and the column the list is sorted by.
#include "platform/db/ListStatements.h"
#include "platform/db/DbError.h"

#include <QtTest>

// Checks the SQL text that ListStatements derives from a list statement whose key column is
// CODIGO.
class ListStatementsTest : public QObject {
    Q_OBJECT
private slots:
    void derivesEachReadFromTheListsStatement_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("twoKeys");
        QTest::addColumn<QByteArray>("order");
        // RDB$RECORD_VERSION is appended after the last selected column. The keys read keeps only
        // the key and version and drops ORDER BY. rowsOfKeys(2) wraps the original WHERE in
        // parentheses and ANDs "CODIGO in (?, ?)", one placeholder per key. orderColumn is the
        // single sort column.
        QTest::newRow("filtered and sorted")
            << QByteArray(
                   "select CODIGO, COMPONENTE from COMPONEN where GRUPO = 'FIT' or GRUPO = ? order by COMPONENTE")
            << QByteArray(
                   "select CODIGO, COMPONENTE, RDB$RECORD_VERSION from COMPONEN where GRUPO = 'FIT' or GRUPO = ? "
                   "order by COMPONENTE")
            << QByteArray("select CODIGO, RDB$RECORD_VERSION from COMPONEN where GRUPO = 'FIT' or GRUPO = ?")
            << QByteArray("select CODIGO, COMPONENTE, RDB$RECORD_VERSION from COMPONEN where (GRUPO = 'FIT' or GRUPO "
                          "= ?) and CODIGO in (?, ?)")
            << QByteArray("COMPONENTE");
        // With no WHERE clause, rowsOfKeys adds a lower-case where. The keys read starts with a
        // lower-case select but keeps FROM as written. Two sort columns give an empty orderColumn.
        QTest::newRow("whole table, two sort columns")
            << QByteArray("SELECT CODIGO, NOME FROM T ORDER BY NOME, CODIGO")
            << QByteArray("SELECT CODIGO, NOME, RDB$RECORD_VERSION FROM T ORDER BY NOME, CODIGO")
            << QByteArray("select CODIGO, RDB$RECORD_VERSION FROM T")
            << QByteArray("SELECT CODIGO, NOME, RDB$RECORD_VERSION FROM T where CODIGO in (?, ?)") << QByteArray();
    }
    void derivesEachReadFromTheListsStatement() {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, rows);
        QFETCH(QByteArray, keys);
        QFETCH(QByteArray, twoKeys);
        QFETCH(QByteArray, order);
        const ListStatements statements(list, "CODIGO");
        QCOMPARE(statements.rows(), rows);
        QCOMPARE(statements.keysAndVersions(), keys);
        QCOMPARE(statements.rowsOfKeys(2), twoKeys);
        QCOMPARE(statements.orderColumn(), order);
    }

    // A statement that is not a select makes the constructor throw DbError.
    void refusesWhatIsNoSelect() { QVERIFY_THROWS_EXCEPTION(DbError, ListStatements("execute procedure P", "CODIGO")); }
};

QTEST_MAIN(ListStatementsTest)
#include "ListStatementsTest.moc"
