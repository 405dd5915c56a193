// Open and refresh of the component list against a bare fetch of the same statement and against isql,
// on the embedded engine and on the local server, with the memory the list holds per row.
#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/ChainFields.h"
#include "data/udm.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {
const char* const Folder = "/tmp/vorlanx-bench";

QByteArray componentStatement() {
    TDM dm;
    return dm.SQLDS_Componen.commandText();
}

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

void fill(Connection& connection, int rows) {
    const auto fields = ChainFields::componentes();
    QByteArrayList names, marks;
    for (const auto& field : fields) {
        names << field.name;
        marks << "?";
    }
    Statement insert(connection, "insert into COMPONEN (" + names.join(", ") + ") values (" + marks.join(", ") + ")");
    auto transaction = connection.startTransaction();
    for (int row = 0; row < rows; ++row) {
        std::vector<DbValue> values;
        for (std::size_t column = 0; column < fields.size(); ++column)
            values.push_back(valueFor(fields[column], row, int(column)));
        values[0] = QByteArray::number(row + 1).rightJustified(6, '0');
        values[2] = QByteArray("FIT");
        insert.execute(*transaction, values);
    }
    transaction->commit();
}

double seconds(const std::function<void()>& work, int repeats = 3) {
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// The same statement through the client layer, keeping nothing: one buffer, blob ids left unread as the
// list leaves them until a blob is used.
void bareFetch(Connection& connection, const QByteArray& sql) {
    Statement statement(connection, sql);
    const RecordLayout layout = statement.layout(ChainFields::componentes());
    std::vector<std::uint8_t> record(layout.size());
    auto transaction = connection.startTransaction();
    auto cursor = statement.open(*transaction, {}, layout);
    while (cursor->fetch(record.data(), nullptr)) {
    }
    cursor->close();
    transaction->commit();
}

double isqlSeconds(const QString& location, const QByteArray& sql) {
    const QString script = QString::fromLatin1(Folder) + QStringLiteral("/query.sql");
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("set blob off;\nset count off;\n" + sql + ";\n");
    file.close();
    return seconds([&] {
        QProcess isql;
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start(QStringLiteral("isql-fb"),
                   {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("WIN1252"), QStringLiteral("-user"),
                    QStringLiteral("SYSDBA"), QStringLiteral("-password"), QStringLiteral("northwind"), location,
                    QStringLiteral("-i"), script});
        isql.waitForFinished(600000);
    });
}

void giveToServer(const QString& path) {
    if (const passwd* account = getpwnam("firebird"))
        if (chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) != 0)
            std::perror("chown");
}

void measure(int rows, bool onServer, const QByteArray& sql) {
    const QString file = QStringLiteral("%1/bench-%2-%3.fdb")
                             .arg(QString::fromLatin1(Folder))
                             .arg(rows)
                             .arg(onServer ? QStringLiteral("server") : QStringLiteral("embedded"));
    const QString location = onServer ? QStringLiteral("localhost:") + file : file;
    if (!QFile::exists(file)) {
        QFile::copy(TestDatabases::templatePath(QStringLiteral("main")), file);
        giveToServer(file);
        auto connection = TestConnection::to(location);
        fill(*connection, rows);
    }
    double bare = 0, open = 0, refresh = 0;
    std::size_t held = 0, fetched = 0;
    {
        TDM dm;
        dm.sqlcon1.setParam(QStringLiteral("Database"), location);
        dm.Componentes.AfterScroll = nullptr;
        dm.Componentes.BeforeClose = nullptr;
        bareFetch(dm.sqlcon1, sql); // warm the cache and the prepared statement
        bare = seconds([&] { bareFetch(dm.sqlcon1, sql); });
        open = seconds([&] {
            dm.Componentes.close();
            dm.Componentes.open();
        });
        refresh = seconds([&] { dm.Componentes.refresh(); });
        held = dm.Componentes.bytesHeld();
        fetched = std::size_t(dm.Componentes.layout().size()) * std::size_t(rows) + dm.Componentes.blobs().byteCount();
    }
    const double isql = isqlSeconds(location, sql);
    std::printf("| %6d | %-8s | %8.3f | %8.3f | %8.3f | %8.3f | %5.2f | %5.2f | %7.0f | %7.0f | %4.2f |\n", rows,
                onServer ? "server" : "embedded", bare, isql, open, refresh, open / bare, refresh / bare,
                double(fetched) / rows, double(held) / rows, double(held) / double(fetched));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QDir().mkpath(QString::fromLatin1(Folder));
    giveToServer(QString::fromLatin1(Folder));
    TestDatabases::ensureTemplates();
    const QByteArray sql = componentStatement();
    std::printf("| rows   | engine   | bare s   | isql s   | open s   | refresh s| open× | refr× | fetched | held    | "
                "mem× |\n");
    std::printf("|--------|----------|----------|----------|----------|----------|-------|-------|---------|---------|-"
                "-----|\n");
    QList<int> sizes{1000, 10000, 50000};
    if (argc > 1)
        sizes = {QByteArray(argv[1]).toInt()};
    for (int rows : sizes)
        for (bool onServer : {false, true})
            measure(rows, onServer, sql);
    return 0;
}
