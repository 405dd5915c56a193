// Two workstations on one server database at once: each inserts N components through the module's own
// insert and post, then edits some of the other's components and deletes some of its own, so that edits meet
// rows the other has just deleted. Prints what was stored, re-coded, refused with a message and lost; lost
// must be 0 and stored + explained must be 2N. Usage: stress_workstations [N]   (default 1000)
// With --storm [SECONDS] (default 180) the server drops a workstation's attachments at random every 0.2-0.6 s
// while both insert, edit, delete and add synonyms.
#include "MessageSamples.h"
#include "Rows.h"
#include "Storm.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/udm.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageRecorder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {
// nameOf('a', 42) gives "Lote a 00042". Its first 7 characters, "Lote a ", are the station's
// prefix for matching and counting.
QByteArray nameOf(char station, int i) {
    return "Lote " + QByteArray(1, station) + " " + QByteArray::number(i).rightJustified(5, '0');
}

int numberIn(const QByteArray& name) {
    // Reads the 5 padded digits after the prefix, so "Lote a 00042 editado" gives 42. Only numbers
    // up to 99999 fit those 5 digits.
    return name.mid(7, 5).toInt();
}

int countStartingWith(const QStringList& messages, const QString& start) {
    return int(std::count_if(messages.begin(), messages.end(), [&](const QString& m) { return m.startsWith(start); }));
}

void say(const QByteArray& line) {
    // Each report goes out as one line and is flushed, so the parent reading the pipe sees it at
    // once.
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// Runs one change; true when it ended with a message to the user.
bool explained(MessageRecorder& messages, const std::function<void()>& change) {
    // Counts by list size, so any message added during the change makes it true, including one
    // caught from an exception that escaped the change.
    const auto before = messages.shown.size();
    try {
        change();
    } catch (const std::exception& error) {
        messages.shown << QString::fromLocal8Bit(error.what());
    }
    return messages.shown.size() > before;
}

// A child process. It inserts count rows through the module's insert and post, reports the counts,
// then blocks on stdin until the parent writes a line, so both stations start editing together. It
// then edits every fifth row of the other station and deletes every fifteenth of its own.
// Multiples of 15 are also multiples of 5, so with 1000 each, 66 of a station's 200 edits target
// rows their owner deletes.
int workstation(const QString& location, char station, char other, int count) {
    auto& messages = MessageRecorder::installNew();
    TDM dm;
    // The module's global pointer refers to this station's module for the whole run.
    DM = &dm;
    dm.sqlcon1.setParam(QStringLiteral("Database"), location);
    ClientDataSet& rows = dm.Componentes;
    rows.open();
    for (int i = 1; i <= count; ++i)
        explained(messages, [&] {
            rows.insert();
            rows.fieldByName("COMPONENTE").setAsBytes(nameOf(station, i));
            rows.post();
        });
    say("inserted recoded=" + QByteArray::number(countStartingWith(messages.shown, QStringLiteral("O código"))) +
        " refused=" +
        QByteArray::number(countStartingWith(messages.shown, QStringLiteral("Não foi possível gravar a inclusão"))) +
        " messages=" + QByteArray::number(messages.shown.size()) +
        " pending=" + QByteArray::number(rows.changeCount()));
    std::string go;
    std::getline(std::cin, go);

    QByteArrayList edited, editRefused, gone, deleted, deleteRefused;
    // The refresh brings in the other station's rows before the scan.
    explained(messages, [&] { rows.refresh(); });
    QList<QByteArray> toEdit, toDelete;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QByteArray name = rows.fieldByName("COMPONENTE").asBytes();
        const int i = numberIn(name);
        if (name.startsWith(nameOf(other, 0).left(7)) && i % 5 == 0)
            toEdit << rows.fieldByName("CODIGO").asBytes();
        if (name.startsWith(nameOf(station, 0).left(7)) && i % 15 == 0)
            toDelete << rows.fieldByName("CODIGO").asBytes();
    }
    // Edits and deletes alternate, one of each per step while both lists last, so the two
    // stations' changes overlap in time.
    for (int k = 0; k < std::max(toEdit.size(), toDelete.size()); ++k) {
        if (k < toEdit.size()) {
            const QByteArray code = toEdit[k];
            bool listed = true;
            const bool told = explained(messages, [&] {
                listed = rows.locate("CODIGO", code);
                if (!listed)
                    return; // the list, read again after the last post, no longer holds it
                rows.edit();
                rows.fieldByName("COMPONENTE").setAsBytes(rows.fieldByName("COMPONENTE").asBytes() + " editado");
                rows.post();
            });
            (told ? editRefused : listed ? edited : gone) << code;
        }
        if (k < toDelete.size()) {
            const QByteArray code = toDelete[k];
            const bool told = explained(messages, [&] {
                // A row the locate cannot find is skipped without a message and still counts as
                // deleted.
                if (rows.locate("CODIGO", code))
                    rows.deleteRecord();
            });
            (told ? deleteRefused : deleted) << code;
        }
    }
    say("edited " + edited.join(','));
    say("editrefused " + editRefused.join(','));
    say("gone " + gone.join(','));
    say("deleted " + deleted.join(','));
    say("deleterefused " + deleteRefused.join(','));
    // Re-code messages are left out. Each other message is cut to 200 characters and its carriage
    // returns become spaces, so it stays on one report line.
    for (const QString& message : messages.shown)
        if (!message.startsWith(QStringLiteral("O código")))
            say("message " + message.left(200).toUtf8().replace('\r', ' '));
    // The parent requires 0 here.
    say("pending " + QByteArray::number(rows.changeCount()));
    rows.close();
    return 0;
}

struct Report {
    // Keyed by each line's first word. The value is the rest of the line, except for "inserted",
    // which keeps the whole line for value().
    QMap<QByteArray, QByteArray> lines; // the last line of each kind
    QByteArrayList messages;
    // Parses key=value words: on "inserted recoded=3 refused=0 …", value("inserted", "recoded")
    // gives "3". A missing key gives an empty value, which toInt turns into 0.
    QByteArray value(const QByteArray& line, const QByteArray& key) const {
        for (const QByteArray& part : lines.value(line).split(' '))
            if (part.startsWith(key + '='))
                return part.mid(key.size() + 1);
        return {};
    }
};

QByteArray readLine(QProcess& process) {
    // Each wait for more output lasts at most 600000 ms; a timeout or closed output gives an empty
    // line.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(600000))
            return {};
    return process.readLine().trimmed();
}

void readUntil(QProcess& process, Report& report, const QByteArray& last) {
    for (;;) {
        const QByteArray line = readLine(process);
        // An empty line from a station that has ended stops the read even before the expected last
        // line.
        if (line.isEmpty() && process.state() != QProcess::Running)
            return;
        const qsizetype blank = line.indexOf(' ');
        const QByteArray kind = blank < 0 ? line : line.left(blank);
        const QByteArray rest = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (kind == "message")
            report.messages << rest;
        else
            report.lines[kind] = kind == "inserted" ? line : rest;
        if (kind == last)
            return;
    }
}

int storedNames(Connection& server, char station) {
    // Counts server rows by the station's prefix; an edit appends " editado" and keeps the prefix,
    // so edited rows still count.
    return Rows::single(server, "select count(*) from COMPONEN where COMPONENTE starting with ?",
                        {nameOf(station, 0).left(7)})
        .toInt();
}

// Starts two copies of this executable as workstations a and b, with standard error forwarded. It
// counts the stored rows after both report their inserts, then releases both stations with "go"
// and checks their reported edits and deletes against the server.
int run(int count) {
    TestDatabases::ensureTemplates();
    const QString location = TestDatabases::freshServerCopy(QStringLiteral("main"));
    auto server = TestConnection::to(location);
    QProcess stations[2];
    const char names[2] = {'a', 'b'};
    for (int s = 0; s < 2; ++s) {
        stations[s].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        stations[s].start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--workstation"), location, QString(QLatin1Char(names[s])),
                           QString(QLatin1Char(names[1 - s])), QString::number(count)});
    }
    Report reports[2];
    for (int s = 0; s < 2; ++s)
        readUntil(stations[s], reports[s], "inserted");
    int stored = 0, recoded = 0, refused = 0;
    for (int s = 0; s < 2; ++s) {
        stored += storedNames(*server, names[s]);
        recoded += reports[s].value("inserted", "recoded").toInt();
        refused += reports[s].value("inserted", "refused").toInt();
    }
    // Each refused insert is explained, so only the rest are lost: with N 1000, 1995 stored and 5
    // refused give 0. Re-coded inserts are stored rows, so they are already in stored.
    const int lost = 2 * count - stored - refused;
    for (auto& station : stations) { // both start editing at once
        station.write("go\n");
        station.waitForBytesWritten();
    }
    for (int s = 0; s < 2; ++s) {
        readUntil(stations[s], reports[s], "pending");
        stations[s].waitForFinished(600000);
    }

    // After the edits: every edit or delete told as done is on the server (or the row's owner deleted it).
    QSet<QByteArray> present;
    for (const QByteArray& row : Rows::column(*server, "select CODIGO || ' ' || COMPONENTE from COMPONEN"))
        present << row;
    QSet<QByteArray> codes, editedNames;
    for (const QByteArray& row : present) {
        // The code is the text before the first space; the set named editedNames holds the codes
        // of rows whose name ends in " editado".
        codes << row.left(row.indexOf(' '));
        if (row.endsWith(" editado"))
            editedNames << row.left(row.indexOf(' '));
    }
    int changeLost = 0, changesRefused = 0, changesDone = 0, changesGone = 0, pending = 0;
    for (int s = 0; s < 2; ++s) {
        const Report& mine = reports[s];
        const Report& theirs = reports[1 - s];
        const QByteArrayList deletedByOwner = theirs.lines.value("deleted").split(',');
        for (const QByteArray& code : mine.lines.value("edited").split(',')) {
            if (code.isEmpty())
                continue;
            ++changesDone;
            // An edit told as done is lost when its row on the server is not edited, unless the
            // row's owner reported deleting it.
            if (!editedNames.contains(code) && !deletedByOwner.contains(code))
                ++changeLost;
        }
        for (const QByteArray& code : mine.lines.value("deleted").split(',')) {
            if (code.isEmpty())
                continue;
            ++changesDone;
            // A delete told as done is lost when its code is still on the server.
            if (codes.contains(code))
                ++changeLost;
        }
        for (const char* kind : {"editrefused", "deleterefused"})
            for (const QByteArray& code : mine.lines.value(kind).split(','))
                changesRefused += code.isEmpty() ? 0 : 1;
        for (const QByteArray& code : mine.lines.value("gone").split(','))
            changesGone += code.isEmpty() ? 0 : 1;
        pending += mine.lines.value("pending").toInt();
    }
    std::printf("workstations: 2, inserts each: %d\n", count);
    std::printf(
        "inserts:  stored %d, re-coded %d, refused with a message %d, lost %d  (stored + explained = %d of %d)\n",
        stored, recoded, refused, lost, stored + refused, 2 * count);
    std::printf("edits and deletes: done %d, refused with a message %d, row already gone %d, lost %d; still "
                "pending %d\n",
                changesDone, changesRefused, changesGone, changeLost, pending);
    printMessageSamples({reports[0].messages, reports[1].messages}, {names[0], names[1]});
    // Refused and gone changes are reported but do not decide the verdict.
    const bool sound = lost == 0 && changeLost == 0 && pending == 0 && stored + refused == 2 * count;
    std::printf("%s\n", sound ? "OK" : "FAILED");
    TestDatabases::dropServerCopies();
    return sound ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList args = application.arguments();
    // Workstation modes need an exact argument count. Anything else runs the parent with N from
    // the first argument, where a non-number gives 0.
    if (args.size() == 5 && args[1] == QStringLiteral("--storm-workstation"))
        return Storm::workstation(args[2], args[3].at(0).toLatin1(), args[4].toInt());
    if (args.size() > 1 && args[1] == QStringLiteral("--storm"))
        return Storm::run(args.size() > 2 ? args[2].toInt() : 180);
    if (args.size() == 6 && args[1] == QStringLiteral("--workstation"))
        return workstation(args[2], args[3].at(0).toLatin1(), args[4].at(0).toLatin1(), args[5].toInt());
    return run(args.size() > 1 ? args[1].toInt() : 1000);
}
