#include "BenchDatabase.h"

#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/ChainFields.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {
DbValue valueFor(const FieldDef& field, int row, int column) {
    switch (field.type) {
    case FieldType::Text: {
        QByteArray text = "Fit\xe9 " + QByteArray::number(row) + " " + QByteArray::number(column) + " ";
        while (text.size() < field.size)
            text += "abcdefghij";
        return text.left(field.size);
    }
    case FieldType::Decimal:
        return Decimal{qint64(row) * 1000003 + column, 8};
    case FieldType::Float:
        return row / 7.0 + column;
    case FieldType::Integer:
        return qint64(row % 1000);
    case FieldType::Timestamp:
        return QDateTime(QDate(2027, 1, 1).addDays(row % 700), QTime(0, 0));
    case FieldType::Date:
        return QDate(2027, 1, 1);
    case FieldType::Blob:
        return DbValue::Blob{"Ficha t\xe9\x63nica do componente " + QByteArray::number(row)};
    }
    return {};
}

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
        values[0] = BenchDatabase::componentCode(row);
        values[1] = BenchDatabase::componentName(row);
        values[2] = QByteArray("FIT");
        insert.execute(*transaction, values);
        if (row % 10 == 0)
            synonym.execute(*transaction, {"Sinonimo " + QByteArray::number(row), BenchDatabase::componentCode(row)});
    }
    rate.execute(*transaction, {});
    transaction->commit();
}

void giveToServer(const QString& path) {
    if (const passwd* account = getpwnam("firebird"))
        if (chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) != 0)
            std::perror("chown");
}

// Named after the schema too: a changed schema script gives new files.
QString fileFor(int rows, const char* engine) {
    QFile schema(TestDatabases::schemaPath(QStringLiteral("main-schema.sql")));
    schema.open(QIODevice::ReadOnly);
    const QString version = QString::number(qHash(schema.readAll()) % 100000);
    return QStringLiteral("%1/bench-%2-%3-%4.fdb")
        .arg(QString::fromLatin1(BenchDatabase::folder()))
        .arg(rows)
        .arg(QString::fromLatin1(engine), version);
}
} // namespace

QByteArray BenchDatabase::componentName(int row) {
    QByteArray name = "Fit\xe9 " + QByteArray::number(row) + " 1 ";
    while (name.size() < 70)
        name += "abcdefghij";
    return name.left(70);
}

QByteArray BenchDatabase::componentCode(int row) {
    return QByteArray::number(row + 1).rightJustified(6, '0');
}

QString BenchDatabase::prepare(int rows, bool onServer) {
    QDir().mkpath(QString::fromLatin1(folder()));
    giveToServer(QString::fromLatin1(folder()));
    const QString embedded = fileFor(rows, "embedded");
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
        QFile::copy(embedded, server);
        giveToServer(server);
    }
    return QStringLiteral("localhost:") + server;
}
