// The data modules on a real database: the component list with all its columns, the record rules that
// need no screen, the dollar rate of the second module.
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/ChainFields.h"
#include "data/RecordScreen.h"
#include "data/Statements.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/ListLoader.h"
#include "platform/db/Statement.h"
#include "platform/messages/MessageRecorder.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// A value for every column of COMPONEN, as the server stores it and as the module reads it back.
std::vector<std::pair<QByteArray, DbValue>> everyColumn() {
    std::vector<std::pair<QByteArray, DbValue>> values;
    int i = 0;
    // i counts columns from 1 so each column gets a distinct value. Text columns get a non-ASCII
    // byte, a quote and the number, cut to the field's size. Decimals end in i modulo 10 at scale
    // 8. Integers hold -i.
    for (const FieldDef& field : ChainFields::componentes()) {
        ++i;
        DbValue value;
        switch (field.type) {
        case FieldType::Text:
            value = QByteArray("\xc7'").append(QByteArray::number(i)).left(field.size);
            break;
        case FieldType::Decimal:
            // Size-18 decimals take a ten-digit integer part and the others a negative seven-digit
            // one, both parsed with eight decimal places.
            value = field.size == 18 ? Decimal::parse("1234567890.1234567" + QByteArray::number(i % 10), 8).value()
                                     : Decimal::parse("-1234567.8765432" + QByteArray::number(i % 10), 8).value();
            break;
        case FieldType::Float:
            value = 1.0 / 3 + i;
            break;
        case FieldType::Integer:
            value = qint64(-i);
            break;
        case FieldType::Timestamp:
            value = QDateTime(QDate(2027, 6, 30), QTime(13, 14, 15));
            break;
        case FieldType::Date:
            value = QDate(2027, 6, 30);
            break;
        case FieldType::Blob:
            // The blob holds a line break, a non-ASCII byte and quotes, so it must come back byte
            // for byte.
            value = DbValue::Blob{"ficha\r\nt\xe9\x63nica 'x'"};
            break;
        }
        values.emplace_back(field.name, value);
    }
    // The first column gets the code 000001 that later queries select by, and the third the group
    // FIT.
    values[0].second = QByteArray("000001");
    values[2].second = QByteArray("FIT");
    return values;
}
} // namespace

// Each test function starts from a fresh copy of the main database and a new TDM installed as the
// global DM and pointed at it. A second connection, other, writes to the same file as another
// workstation would.
class DataModuleTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<Connection> other;

private slots:
    // Display texts below, such as "30/06/27" and "1,0000", follow the Brazilian locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void init() {
        // A new recorder per test, so messages shown by one test are not counted in the next.
        MessageRecorder::installNew();
        path = TestDatabases::freshCopy(QStringLiteral("main"), folder.path());
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->sqlcon1.setParam(QStringLiteral("Database"), path);
        other = TestConnection::to(path);
    }
    void cleanup() {
        if (dm)
            dm->Componentes.close();
        dm.reset();
        other.reset();
    }

    void componentListHoldsEveryColumnExactly() {
        const auto values = everyColumn();
        QList<QByteArray> names;
        std::vector<DbValue> row;
        for (const auto& [name, value] : values) {
            names << name;
            row.push_back(value);
        }
        Rows::insert(*other, "COMPONEN", names, row);
        // The second component is in group ALO. The expected count of one shows that the list
        // leaves it out.
        Rows::component(*other, "000002", "Outro grupo", "ALO");
        dm->Componentes.open();
        QCOMPARE(dm->Componentes.recordCount(), 1);
        // The 63 columns are matched by position to the generated values and compared as text.
        QCOMPARE(dm->Componentes.fieldCount(), 63);
        for (int i = 0; i < 63; ++i) {
            const Field& field = dm->Componentes.field(i);
            QCOMPARE(field.fieldName(), names[i]);
            QCOMPARE(field.value().toText(), values[std::size_t(i)].second.toText());
        }
        // asBytes gives the stored digits at scale 8. Display texts use the locale: a two-digit
        // year, and a decimal cut to four places with dots grouping thousands.
        QCOMPARE(dm->Componentes.fieldByName("MULTIPLICADOR").asBytes(), QByteArray("1234567890.12345679"));
        QCOMPARE(dm->Componentes.fieldByName("VALIDADE").displayText(), QStringLiteral("30/06/27"));
        QCOMPARE(dm->Componentes.fieldByName("CUSTOUNITR").displayText(), QStringLiteral("-1.234.567,8765"));

        // a change writes back only what changed, and the rest stays byte for byte
        dm->Componentes.edit();
        dm->Componentes.fieldByName("UNID").setAsBytes("g");
        dm->Componentes.post();
        QCOMPARE(dm->Componentes.changeCount(), 0);
        // UNID now holds g, while the next column still has its generated bytes ending in its
        // column number, 54.
        QCOMPARE(Rows::single(*other, "select UNID || CONDARMAZENA from COMPONEN where CODIGO = '000001'"),
                 QByteArray("g\xc7'54"));
    }

    // The next code is one above the greatest code, taken in text order, padded to six digits. For
    // example 000123 gives 000124, and 999999 gives 1000000 uncut. A greatest code with a letter,
    // blank or sign, or one beyond 32 bits, restarts at 000001. 2147483647 still counts and gives
    // 2147483648.
    void nextCodeFollowsTheGreatestCodeOfTheWholeTable_data() {
        QTest::addColumn<QList<QByteArray>>("codes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty table") << QList<QByteArray>{} << QByteArray("000001");
        QTest::newRow("after 000123") << QList<QByteArray>{"000009", "000123"} << QByteArray("000124");
        QTest::newRow("greatest code with a letter") << QList<QByteArray>{"000123", "00012A"} << QByteArray("000001");
        QTest::newRow("after 999999") << QList<QByteArray>{"999999"} << QByteArray("1000000");
        QTest::newRow("too large for 32 bits") << QList<QByteArray>{"99999999999"} << QByteArray("000001");
        QTest::newRow("the greatest 32-bit number") << QList<QByteArray>{"2147483647"} << QByteArray("2147483648");
        QTest::newRow("greatest code with a blank") << QList<QByteArray>{"000123", "9 1"} << QByteArray("000001");
        QTest::newRow("greatest code with a sign") << QList<QByteArray>{"-000005"} << QByteArray("000001");
    }
    void nextCodeFollowsTheGreatestCodeOfTheWholeTable() {
        QFETCH(QList<QByteArray>, codes);
        QFETCH(QByteArray, expected);
        for (const QByteArray& code : codes)
            Rows::component(*other, code, "Componente " + code, code == codes.last() ? "ALO" : "FIT");
        dm->Componentes.open();
        dm->Componentes.insert();
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), expected);
        QStringList defaults;
        for (const char* name : {"GRUPO", "UNID", "UNID_VENDA", "DIVISORUNID", "FATORCORRECAO", "FATORDILUICAO",
                                 "DENSIDADE", "GRUPOF", "USAR_FORMPRECO", "USOCONTINUO", "USAEXCIPIENTE", "CONTROLADA"})
            defaults << dm->Componentes.fieldByName(name).displayText();
        // Defaults of a new component as displayed: group FIT, ml units, factors of one, GRUPOF
        // empty, and CONTROLADA shown as Não.
        QCOMPARE(defaults.join(QLatin1Char('|')), QStringLiteral("FIT|ml|ml|1|1,0000|1,0000|1,0000||S|N|N|Não"));
        QCOMPARE(dm->Sinonimos.recordCount(), 0);
        dm->Componentes.cancel();
    }

    // A code left behind in synonyms or stock lots would hand them to the new component.
    void nextCodeIsAboveEveryCodeLeftInSynonymsAndLots_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("synonym") << QByteArray("SINONIMO");
        QTest::newRow("stock lot") << QByteArray("ESTLOTE");
    }
    void nextCodeIsAboveEveryCodeLeftInSynonymsAndLots() {
        QFETCH(QByteArray, table);
        // 000003 is the only component, so the leftover 000007 in the other table is what pushes
        // the next code to 000008.
        Rows::component(*other, "000003", "Boldo");
        if (table == "SINONIMO")
            Rows::synonym(*other, "Macela", "000007");
        else
            Rows::insert(*other, "ESTLOTE", {"LOTE", "FORNECEDOR", "CODIGO", "LABORATORIO"},
                         {QByteArray("L1"), QByteArray("Ervas"), QByteArray("000007"), QByteArray("Lab")});
        dm->Componentes.open();
        dm->Componentes.insert();
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000008"));
        dm->Componentes.cancel();
    }

    void nextCodeReadsTheTopOfTheDescendingIndexesOfCodes() {
        Statement greatest(dm->sqlcon1, Statements::greatestCode().sql);
        // The plan must read each of the three tables through its descending code index.
        const QByteArray plan = greatest.plan();
        for (const char* index : {"(COMPONEN ORDER COMPONEN_CODIGO_DESC)", "(SINONIMO ORDER SINONIMO_CODIGO_DESC)",
                                  "(ESTLOTE ORDER ESTLOTE_CODIGO_DESC)"})
            QVERIFY2(plan.contains(index), plan.constData());
    }

    // The check for another component with a similar description must use the description index,
    // not a full scan.
    void theDuplicateDescriptionCheckReadsAnIndex() {
        Statement alike(dm->sqlcon1, Statements::componentsNamedAlike("Boldo", "000001").sql);
        QCOMPARE(alike.plan().trimmed(), QByteArray("PLAN (COMPONEN INDEX (COMPONEN_COMPONENTE_PTBR))"));
    }

    void synonymsAreReadOnceTheListStopsMovingAndAtOnceWhenUsed() {
        for (const char* code : {"000001", "000002", "000003", "000004"}) {
            Rows::component(*other, code, QByteArray("Componente ") + code);
            Rows::synonym(*other, QByteArray("Sinonimo ") + code, code);
        }
        dm->Componentes.open();
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Sinonimo 000001"));
        int reads = 0;
        connect(&dm->DS_Sinonimos, &DataSource::stateChanged, this,
                [&] { reads += dm->Sinonimos.state() == DataSetState::Browse; });
        for (int move = 0; move < 3; ++move)
            dm->Componentes.next();
        QCOMPARE(reads, 0); // rows passed are not read
        // Waits on the event loop until the postponed read happens once, for the row the list
        // stopped on.
        QTRY_COMPARE(reads, 1);
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Sinonimo 000004"));

        dm->Componentes.prior(); // whoever uses the synonyms right after a move finds them current
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Sinonimo 000003"));
        // The read done at once for prior leaves nothing for the pending wait to do. Once it
        // clears, the count is still 2.
        QTRY_VERIFY(!dm->synonymsWaiting());
        QCOMPARE(reads, 2);
    }

    void aListOpenedInTheBackgroundShowsItsFirstRowsAndGetsTheRestWhenNeeded() {
        for (int i = 1; i <= 300; ++i)
            Rows::component(*other, QByteArray::number(i).rightJustified(6, '0'),
                            "Componente " + QByteArray::number(i).rightJustified(3, '0'));
        QSignalSpy loaded(&dm->ComponentesLoader, &ListLoader::loaded);
        dm->ComponentesLoader.open();
        // Returns with the list active on its first row and at least a first screenful loaded.
        // loaded fires once when the other rows arrive, without moving the current row.
        dm->ComponentesLoader.waitForFirstRows();
        QVERIFY(dm->Componentes.active());
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000001"));
        QVERIFY(dm->Componentes.recordCount() >= ListLoader::FirstScreenful);
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(dm->Componentes.recordCount(), 300);
        QCOMPARE(dm->Componentes.recNo(), 1);

        dm->Componentes.close();
        dm->ComponentesLoader.open();
        dm->ComponentesLoader.waitForFirstRows();
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000299"))); // a row not there yet is waited for
        QCOMPARE(dm->Componentes.recordCount(), 300);
        dm->Componentes.last();
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000300"));

        dm->Componentes.close();
        dm->ComponentesLoader.open();
        dm->Componentes.close(); // closed before the rows came: nothing arrives later
        QTRY_VERIFY(!dm->ComponentesLoader.busy());
        QVERIFY(!dm->Componentes.active());
    }

    void whatAnotherWorkstationChangedComesInWithTheNextSaveOrRefresh_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("refresh") << false;
    }
    // other adds a row that sorts first, renames one and deletes another. Either a post or a
    // refresh must bring the list to the server's order and contents.
    void whatAnotherWorkstationChangedComesInWithTheNextSaveOrRefresh() {
        QFETCH(bool, save);
        Rows::component(*other, "000001", "Boldo");
        Rows::component(*other, "000002", "Camomila");
        Rows::component(*other, "000004", "Erva doce");
        dm->Componentes.open();
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000002")));
        Rows::component(*other, "000003", "Alecrim"); // sorts first: the saved component's row number changes
        other->execute("update COMPONEN set COMPONENTE = 'Boldo do chile' where CODIGO = '000001'");
        other->execute("delete from COMPONEN where CODIGO = '000004'");

        if (save) {
            dm->Componentes.edit();
            dm->Componentes.fieldByName("UNID").setAsBytes("g");
            dm->Componentes.post();
            // A post starts a re-read in the background, so the checks wait for the loader to
            // finish.
            QTRY_VERIFY(!dm->ComponentesLoader.busy());
        } else {
            dm->Componentes.refresh();
        }
        QCOMPARE(Rows::column(*other, "select CODIGO from COMPONEN order by COMPONENTE"),
                 (QList<QByteArray>{"000003", "000001", "000002"}));
        QList<QByteArray> codes;
        for (int row = 0; row < dm->Componentes.recordCount(); ++row)
            codes << dm->Componentes.fieldByName("CODIGO").asBytesAt(row);
        QCOMPARE(codes, (QList<QByteArray>{"000003", "000001", "000002"}));
        QCOMPARE(dm->Componentes.fieldByName("COMPONENTE").asBytesAt(1), QByteArray("Boldo do chile"));
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        // The current row stays on 000002, now third in the order instead of second.
        QCOMPARE(dm->Componentes.recNo(), 3);
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000003"))); // the key index knows the new row
        QVERIFY(!dm->Componentes.locate("CODIGO", QByteArray("000004")));
    }

    void aRereadMovesOnlyTheRowsThatChanged() {
        for (int i = 1; i <= 200; ++i)
            Rows::component(*other, QByteArray::number(i).rightJustified(6, '0'),
                            "Componente " + QByteArray::number(i).rightJustified(3, '0'));
        dm->Componentes.open();
        // bytesLastRead measures what each read carried. A refresh with nothing changed must carry
        // under a tenth of the full list. One changed row must add exactly one row's share, here
        // the full size divided by 200.
        const qint64 wholeList = dm->ComponentesLoader.bytesLastRead();
        dm->Componentes.refresh();
        const qint64 nothingChanged = dm->ComponentesLoader.bytesLastRead();
        other->execute("update COMPONEN set UNID = 'kg' where CODIGO = '000150'");
        dm->Componentes.refresh();
        const qint64 oneChanged = dm->ComponentesLoader.bytesLastRead();
        QCOMPARE(dm->Componentes.fieldByName("UNID").asBytesAt(149), QByteArray("kg"));
        QVERIFY2(nothingChanged * 10 < wholeList,
                 qPrintable(QStringLiteral("%1 of %2").arg(nothingChanged).arg(wholeList)));
        QCOMPARE(oneChanged - nothingChanged, wholeList / 200); // one row more
    }

    void aMoveOrEditDuringTheRereadKeepsTheUsersComponentAndEdit() {
        Rows::component(*other, "000001", "Boldo");
        Rows::component(*other, "000002", "Camomila");
        Rows::component(*other, "000004", "Erva doce");
        dm->Componentes.open();
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000002")));
        Rows::component(*other, "000003", "Alecrim");
        other->execute("delete from COMPONEN where CODIGO = '000001'");

        dm->Componentes.edit();
        dm->Componentes.fieldByName("UNID").setAsBytes("g");
        dm->Componentes.post(); // the re-read starts
        QVERIFY(dm->ComponentesLoader.busy());
        dm->Componentes.next(); // a move does not wait for it
        QVERIFY(dm->ComponentesLoader.busy());
        // next moves through the old order (Boldo, Camomila, Erva doce), so from 000002 it reaches
        // 000004.
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000004"));
        dm->Componentes.setRecNo(1); // a row chosen by its number is the one shown there, Boldo
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000001"));
        dm->Componentes.setRecNo(2);
        dm->Componentes.edit(); // and the user edits again before it ends
        dm->Componentes.fieldByName("UNID").setAsBytes("kg");
        QTRY_VERIFY(!dm->ComponentesLoader.busy());
        QCOMPARE(dm->Componentes.state(), DataSetState::Edit);
        QCOMPARE(dm->Componentes.fieldByName("UNID").asBytes(), QByteArray("kg"));
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        QCOMPARE(dm->Componentes.recordCount(), 3); // Alecrim came in, Boldo left, around the edit
        QCOMPARE(dm->Componentes.recNo(), 2);

        // The second post writes kg for 000002 and keeps it current after its own re-read.
        dm->Componentes.post();
        QTRY_VERIFY(!dm->ComponentesLoader.busy());
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        QCOMPARE(Rows::single(*other, "select UNID from COMPONEN where CODIGO = '000002'"), QByteArray("kg"));
        QCOMPARE(dm->Componentes.fieldByName("UNID").asBytes(), QByteArray("kg"));
    }

    void deletingAComponentDeletesEverySynonymOfItsCode() {
        Rows::component(*other, "000001", "Camomila");
        Rows::component(*other, "000002", "Boldo");
        Rows::synonym(*other, "Macela", "000001");
        Rows::synonym(*other, "Maçanilha", "000001", "ALO"); // a row another program added
        Rows::synonym(*other, "Boldo do chile", "000002");
        dm->Componentes.open();
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000001")));
        // Both synonyms of 000001 are listed, including the one in group ALO. Deleting the
        // component removes both, leaves 000002's, and makes 000002 current.
        QCOMPARE(dm->Sinonimos.recordCount(), 2);
        dm->Componentes.deleteRecord();
        QCOMPARE(Rows::column(*other, "select APELIDO from SINONIMO"), QList<QByteArray>{"Boldo do chile"});
        QCOMPARE(Rows::column(*other, "select CODIGO from COMPONEN"), QList<QByteArray>{"000002"});
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Boldo do chile"));
    }

    void movingReloadsTheSynonymsAndAQuoteIsMatchedLiterally() {
        // The code holds a quote that the synonym lookup must match literally. The list opens on
        // Alecrim, which sorts first and has no synonym; next reaches Pau d'arco.
        Rows::component(*other, "0'1", "Pau d'arco");
        Rows::component(*other, "000002", "Alecrim");
        Rows::synonym(*other, "Ipe roxo", "0'1");
        dm->Componentes.open();
        QCOMPARE(dm->Sinonimos.recordCount(), 0);
        dm->Componentes.next();
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Ipe roxo"));
    }

    void synonymsAreStoredWithTheCurrentComponentsCode() {
        Rows::component(*other, "000007", "Camomila");
        dm->Componentes.open();
        dm->Sinonimos.append();
        dm->Sinonimos.fieldByName("APELIDO").setAsBytes("Macela");
        dm->Sinonimos.fieldByName("GRUPO").setAsBytes("FIT");
        dm->Sinonimos.post();
        // The new synonym takes the code of the current component without the test setting it.
        QCOMPARE(Rows::single(*other, "select APELIDO || ' ' || CODIGO from SINONIMO"), QByteArray("Macela 000007"));
    }

    void aSynonymChangeTouchesOnlyItsOwnComponent_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QList<QByteArray>>("left");
        QTest::newRow("delete") << QByteArray("Macela") << false << QList<QByteArray>{"Macela 000002", "Macela 000003"};
        QTest::newRow("rename") << QByteArray("Macela") << true
                                << QList<QByteArray>{"Macela do campo 000001", "Macela 000002", "Macela 000003"};
        // A null name on every row must still delete only 000001's row.
        QTest::newRow("delete a nameless row") << QByteArray() << false << QList<QByteArray>{" 000002", " 000003"};
    }
    void aSynonymChangeTouchesOnlyItsOwnComponent() {
        QFETCH(QByteArray, name);
        QFETCH(bool, rename);
        QFETCH(QList<QByteArray>, left);
        Rows::component(*other, "000001", "Camomila");
        Rows::component(*other, "000002", "Marcela");
        // Every component gets a synonym with the same name, so a change matched by name alone
        // would touch all three. 000003 is in group ALO but its synonym is kept too.
        Rows::component(*other, "000003", "Losna", "ALO");
        for (const char* code : {"000001", "000002", "000003"})
            Rows::insert(*other, "SINONIMO", {"APELIDO", "CODIGO", "GRUPO"},
                         {name.isEmpty() ? DbValue() : DbValue(name), QByteArray(code), QByteArray("FIT")});
        dm->Componentes.open();
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000001")));
        QCOMPARE(dm->Sinonimos.recordCount(), 1);
        if (rename) {
            dm->Sinonimos.edit();
            dm->Sinonimos.fieldByName("APELIDO").setAsBytes("Macela do campo");
            dm->Sinonimos.post();
        } else {
            dm->Sinonimos.deleteRecord();
        }
        QCOMPARE(Rows::column(*other, "select coalesce(APELIDO, '') || ' ' || CODIGO from SINONIMO order by CODIGO"),
                 left);
    }

    void theSavedComponentStaysCurrentWithItsOwnSynonyms() {
        Rows::component(*other, "000001", "Alecrim");
        Rows::component(*other, "000002", "Boldo");
        Rows::component(*other, "000003", "Camomila");
        Rows::synonym(*other, "Boldo do chile", "000002");
        Rows::synonym(*other, "Macela", "000003");
        dm->Componentes.open();
        QVERIFY(dm->Componentes.locate("CODIGO", QByteArray("000002")));
        dm->Componentes.edit();
        dm->Componentes.fieldByName("COMPONENTE").setAsBytes("Zedoaria");
        // The new name sorts last, yet the row stays current with its own synonym. Deleting
        // Alecrim afterwards makes Camomila current with Macela.
        dm->Componentes.post();
        QCOMPARE(dm->Componentes.fieldByName("CODIGO").asBytes(), QByteArray("000002"));
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Boldo do chile"));
        dm->Componentes.first();
        dm->Componentes.deleteRecord(); // Alecrim: Camomila takes its place
        QCOMPARE(dm->Componentes.fieldByName("COMPONENTE").asBytes(), QByteArray("Camomila"));
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray("Macela"));
    }

    void aTextWiderOnTheServerIsCutToItsField() {
        other->executeImmediate("alter table COMPONEN alter UNID type varchar(5)");
        Rows::component(*other, "000001", "Boldo");
        other->execute("update COMPONEN set UNID = 'caps.'");
        dm->Componentes.open();
        // The server column was widened and filled with five characters; the field shows only the
        // first four. A post changing another column leaves the server's five characters alone.
        QCOMPARE(dm->Componentes.fieldByName("UNID").asBytes(), QByteArray("caps"));
        dm->Componentes.edit();
        dm->Componentes.fieldByName("COMPONENTE").setAsBytes("Boldo do chile");
        dm->Componentes.post();
        QCOMPARE(Rows::single(*other, "select UNID from COMPONEN"), QByteArray("caps."));
    }

    void aSynonymWiderOnTheServerThanItsFieldIsDeleted() {
        other->executeImmediate("alter table SINONIMO alter APELIDO type varchar(60)");
        Rows::component(*other, "000001", "Boldo");
        Rows::synonym(*other, QByteArray(50, 'x'), "000001");
        dm->Componentes.open();
        // The field holds 40 of the 50 characters, yet the delete still removes the server's row.
        QCOMPARE(dm->Sinonimos.fieldByName("APELIDO").asBytes(), QByteArray(40, 'x'));
        dm->Sinonimos.deleteRecord();
        QCOMPARE(Rows::single(*other, "select count(*) from SINONIMO"), QByteArray("0"));
    }

    void theEmptyHelpSubjectTellsWhyItsPageIsNotStored() {
        // The tutorial lists run on the module's other connection, pointed here at a fresh
        // tutorial copy. The empty subject is refused with a message naming page 7. The NAVEGADOR
        // page is stored, leaving nothing pending.
        dm->SQLConnection1.setParam(QStringLiteral("Database"),
                                    TestDatabases::freshCopy(QStringLiteral("tutorial"), folder.path()));
        auto& messages = MessageRecorder::installNew();
        for (const QByteArray& subject : {QByteArray(), QByteArray("NAVEGADOR")}) {
            const BoundSql pages = Statements::tutorialPages(subject);
            dm->SQLDS_Tutorial.setCommandText(pages.sql, pages.params);
            dm->Tutorial.close();
            dm->Tutorial.open();
            dm->Tutorial.append();
            dm->Tutorial.fieldByName("ASSUNTO").setAsBytes(subject);
            dm->Tutorial.fieldByName("PAGINA").setAsInteger(7);
            dm->Tutorial.fieldByName("TEXTO").setAsBytes("Texto da ajuda");
            dm->Tutorial.post();
        }
        QCOMPARE(messages.shown, QStringList{QStringLiteral("Não foi possível gravar a inclusão da página 7, que não "
                                                            "pertence a nenhum assunto de ajuda: falta um valor "
                                                            "obrigatório.")});
        QCOMPARE(dm->Tutorial.changeCount(), 0);
        QCOMPARE(dm->Tutorial.fieldByName("TEXTO").asBytes(), QByteArray("Texto da ajuda"));
    }

    void aHelpPagePendingAtTheEndIsStored() {
        const QString tutorial = TestDatabases::freshCopy(QStringLiteral("tutorial"), folder.path());
        dm->SQLConnection1.setParam(QStringLiteral("Database"), tutorial);
        auto& messages = MessageRecorder::installNew();
        const BoundSql pages = Statements::tutorialPages("NAVEGADOR");
        dm->SQLDS_Tutorial.setCommandText(pages.sql, pages.params);
        dm->Tutorial.open();
        dm->Tutorial.append();
        dm->Tutorial.fieldByName("ASSUNTO").setAsBytes("NAVEGADOR");
        dm->Tutorial.fieldByName("PAGINA").setAsInteger(1);
        dm->Tutorial.fieldByName("TEXTO").setAsBytes("Texto da ajuda");
        auto pagesFile = TestConnection::to(tutorial);
        // Drops every other attachment, the module's included, so the next post cannot reach the
        // database. The page stays pending, is stored by the time the module closes its lists, and
        // no second message appears.
        pagesFile->execute("delete from mon$attachments where mon$attachment_id <> current_connection");
        dm->Tutorial.post();
        QCOMPARE(messages.shown.size(), 1); // the page could not reach its database
        dm->Tutorial.close();               // the help window closes
        dm->Componentes.open();
        dm->Componentes.close(); // and the program ends
        QCOMPARE(Rows::single(*pagesFile, "select TEXTO from TUTORIAL where PAGINA = 1"), QByteArray("Texto da ajuda"));
        QCOMPARE(messages.shown.size(), 1);
    }

    void aMissingOrDamagedTutorialDatabaseIsNamed_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << QByteArray();
        // A missing file and 8192 bytes that are not a database must both be reported with the
        // file's path.
        QTest::newRow("damaged") << QByteArray(8192, 'x');
    }
    void aMissingOrDamagedTutorialDatabaseIsNamed() {
        QFETCH(QByteArray, contents);
        const QString tutorial = folder.path() + QStringLiteral("/tutorial.bd");
        QFile::remove(tutorial);
        if (!contents.isEmpty()) {
            QFile file(tutorial);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        dm->SQLConnection1.setParam(QStringLiteral("Database"), tutorial);
        try {
            dm->Tutorial.open();
            QFAIL("a tutorial database that cannot be opened");
        } catch (const DbError& error) {
            QVERIFY2(
                error.message().startsWith(QStringLiteral("Não foi possível abrir o banco de dados %1").arg(tutorial)),
                qPrintable(error.message()));
        }
    }

    void aPostTheServerRefusesIsExplainedAtOnceAndLeavesNothingPending() {
        Rows::component(*other, "000001", "Boldo");
        dm->Componentes.open();
        dm->Componentes.edit();
        dm->Componentes.fieldByName("COMPONENTE").setAsBytes(QByteArray(70, 'x'));
        // The constraint is added after the edit began, so only the server refuses the post. One
        // message names the component and the constraint. The change is dropped, the old name
        // returns, and closing shows nothing more.
        other->execute("alter table COMPONEN add constraint SHORT_NAMES check (char_length(COMPONENTE) < 50)");
        auto& messages = MessageRecorder::installNew();
        dm->Componentes.post();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown.first().startsWith(
            QStringLiteral("Não foi possível gravar a alteração do componente 000001 - Xxx")));
        QVERIFY(messages.shown.first().contains(QStringLiteral("SHORT_NAMES")));
        QCOMPARE(dm->Componentes.changeCount(), 0);
        QCOMPARE(dm->Componentes.fieldByName("COMPONENTE").asBytes(), QByteArray("Boldo"));
        dm->Componentes.close();
        QCOMPARE(messages.shown.size(), 1);
    }

    void aRowRefusedInMemoryStaysBeingEditedAfterTheMessage() {
        // A screen whose code field shows a code the row does not hold: only the in-memory check refuses it.
        struct ShownCode : RecordScreen {
            void DisableCommandButtons() override {}
            void EnableCommandButtons() override {}
            void LockDataFields() override {}
            void UnlockDataFields() override {}
            bool mainPanelVisible() const override { return true; }
            bool descriptionUsable() const override { return false; }
            void focusDescription() override {}
            void awaitDescription() override {}
            QByteArray descriptionText() const override { return "camomila"; }
            void setDescriptionText(const QByteArray&) override {}
            QByteArray codeText() const override { return "000001"; }
        } screen;
        dm->setScreen(&screen);
        auto& messages = MessageRecorder::installNew();
        dm->Componentes.open();
        dm->Componentes.insert();
        // With the code cleared, post throws and shows the message, but the row stays in Insert.
        dm->Componentes.fieldByName("CODIGO").clear();
        QVERIFY_THROWS_EXCEPTION(DbError, dm->Componentes.post());
        QCOMPARE(messages.shown, QStringList{QStringLiteral("O campo 'CODIGO' precisa ter um valor.")});
        QCOMPARE(dm->Componentes.state(), DataSetState::Insert);
        // The description comes from the screen's descriptionText and is held capitalised.
        QCOMPARE(dm->Componentes.fieldByName("COMPONENTE").asBytes(), QByteArray("Camomila"));
        dm->Componentes.cancel();
        dm->setScreen(nullptr);
    }

    void dollarRateSeesWhatAnotherAttachmentCommitted() {
        TDM2 dm2;
        dm2.SQLConnection1.setParam(QStringLiteral("Database"), path);
        // Stored as 545 with two decimal places, that is 5.45.
        Rows::insert(*other, "COTDOLAR", {"COTDOLAR"}, {Decimal{545, 2}});
        dm2.CotDolar.open();
        QCOMPARE(dm2.CotDolar.fieldByName("COTDOLAR").asFloat(), 5.45);
        dm2.CotDolar.close();
        other->execute("update COTDOLAR set COTDOLAR = 6.10");
        dm2.CotDolar.open();
        QCOMPARE(dm2.CotDolar.fieldByName("COTDOLAR").asFloat(), 6.1);
        // TDM2 reads through its own connection and sees the committed update on each open, while
        // the first module's connection is never opened.
        QVERIFY(dm2.SQLConnection1.isOpen() && !dm->sqlcon1.isOpen());
    }
};

QTEST_MAIN(DataModuleTest)
#include "udmTest.moc"
