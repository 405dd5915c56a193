/*
 * Builds the benchmark's database files and keeps them between runs. `prepare` copies the schema
 * template to a file named by row count, engine and a hash of the schema script. It then fills
 * that file once through `fillComponents` and, for the server, copies the filled file and hands it
 * to the server. `valueFor` gives every column a deterministic value from its row and column. The
 * code and description of each row come from `componentCode` and `componentName`, so other bench
 * code can rebuild them without reading the database.
 */
#include "BenchDatabase.h"

#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/ChainFields.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Text example: for a 20-byte field at row 3, column 5, the prefix is 9 bytes; two pads make 29
// bytes and `left` cuts them to 20, so every text column is filled to its full width.
DbValue valueFor(const FieldDef& field, int row, int column) {
    switch (field.type) {
    case FieldType::Text: {
        QByteArray text = "Fit\xe9 " + QByteArray::number(row) + " " + QByteArray::number(column) + " ";
        while (text.size() < field.size)
            text += "abcdefghij";
        return text.left(field.size);
    }
    case FieldType::Decimal:
        // `row * 1000003 + column` keeps values distinct across rows and columns: row 2, column 1
        // gives 2000007.
        return Decimal{qint64(row) * 1000003 + column, 8};
    case FieldType::Float:
        return row / 7.0 + column;
    case FieldType::Integer:
        // Cycles through 0 to 999, so integers repeat every thousand rows.
        return qint64(row % 1000);
    case FieldType::Timestamp:
        // Dates cycle through 700 days from the base day.
        return QDateTime(QDate(2027, 1, 1).addDays(row % 700), QTime(0, 0));
    case FieldType::Date:
        return QDate(2027, 1, 1);
    case FieldType::Blob:
        return DbValue::Blob{"Ficha t\xe9\x63nica do componente " + QByteArray::number(row)};
    }
    // Reached only when `field.type` holds a value outside the listed cases.
    return {};
}

// One insert statement is built with a placeholder per field, in `ChainFields` order. All rows go
// into a single transaction committed once at the end.
void fillComponents(Connection& connection, int rows) {
    const auto fields = ChainFields::componentes();
    QByteArrayList names, marks;
    for (const auto& field : fields) {
        names << field.name;
        marks << "?";
    }
    Statement insert(connection, "insert into COMPONEN (" + names.join(", ") + ") values (" + marks.join(", ") + ")");
    Statement synonym(connection, "insert into SINONIMO (APELIDO, CODIGO, GRUPO) values (?, ?, 'FIT')");
    Statement rate(connection, "insert into COTDOLAR (COTDOLAR) values (5.45)");
    auto transaction = connection.startTransaction();
    for (int row = 0; row < rows; ++row) {
        std::vector<DbValue> values;
        for (std::size_t column = 0; column < fields.size(); ++column)
            values.push_back(valueFor(fields[column], row, int(column)));
        // The generated values of the first three columns are replaced, so codes are unique and
        // descriptions match `componentName`.
        values[0] = BenchDatabase::componentCode(row);
        values[1] = BenchDatabase::componentName(row);
        values[2] = QByteArray("FIT");
        insert.execute(*transaction, values);
        // A synonym for rows 0, 10, 20 and so on: 25 rows give three synonyms.
        if (row % 10 == 0)
            synonym.execute(*transaction, {"Sinonimo " + QByteArray::number(row), BenchDatabase::componentCode(row)});
    }
    rate.execute(*transaction, {});
    transaction->commit();
}

// The folder outlives the run, so that the filled databases are reused; a link or a folder of another user
// planted under its name is refused rather than handed to the server.
void makeFolder() {
    const QByteArray path = BenchDatabase::folder();
    struct stat status {};
    // When `mkdir` fails because the path exists, `lstat` (which does not follow links) must show
    // a directory owned by the effective user; otherwise the run stops.
    if (mkdir(path.constData(), 0700) != 0 &&
        (lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()))
        throw std::runtime_error("refusing " + path.toStdString() + ": not a folder of this user");
    TestDatabases::giveToServer(QString::fromLatin1(path));
}

// Named after the schema too: a changed schema script gives new files.
QString fileFor(int rows, const char* engine) {
    QFile schema(TestDatabases::schemaPath(QStringLiteral("main-schema.sql")));
    schema.open(QIODevice::ReadOnly);
    // The schema's hash, reduced below 100000, becomes part of the file name.
    const QString version = QString::number(qHash(schema.readAll()) % 100000);
    return QStringLiteral("%1/bench-%2-%3-%4.fdb")
        .arg(QString::fromLatin1(BenchDatabase::folder()))
        .arg(rows)
        .arg(QString::fromLatin1(engine), version);
}
} // namespace

QByteArray BenchDatabase::componentName(int row) {
    // The same pattern as `valueFor`'s text for column 1 at a width of 70 bytes.
    QByteArray name = "Fit\xe9 " + QByteArray::number(row) + " 1 ";
    while (name.size() < 70)
        name += "abcdefghij";
    return name.left(70);
}

QByteArray BenchDatabase::componentCode(int row) {
    // Row 0 gives "000001" and row 41 gives "000042"; codes past six digits are not truncated.
    return QByteArray::number(row + 1).rightJustified(6, '0');
}

QString BenchDatabase::prepare(int rows, bool onServer) {
    makeFolder();
    const QString embedded = fileFor(rows, "embedded");
    // Filling runs only when the file for this size and schema is missing; an existing file is
    // reused as it is.
    if (!QFile::exists(embedded)) {
        std::fprintf(stderr, "filling %d components...\n", rows);
        TestDatabases::ensureTemplates(true); // from the schema script as it is now, as the file's name says
        QFile::copy(TestDatabases::templatePath(QStringLiteral("main")), embedded);
        auto connection = TestConnection::to(embedded);
        fillComponents(*connection, rows);
    }
    if (!onServer)
        return embedded;
    const QString server = fileFor(rows, "server");
    if (!QFile::exists(server)) {
        // The server file is a copy of the filled embedded file, so both engines read the same
        // rows.
        QFile::copy(embedded, server);
        TestDatabases::giveToServer(server);
    }
    return QStringLiteral("localhost:") + server;
}
