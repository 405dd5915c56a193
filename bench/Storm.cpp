/*
 * A two-workstation stress test against a server copy. `run` starts this executable twice as
 * workstations, each attached through its own `FreezingProxy`, and says "go" once both are ready.
 * It then cuts their connections at random for the given seconds. Each workstation repeats random
 * inserts, edits, deletes and synonym additions, then writes a line-based report. `readReport`
 * parses it into `Told`. `run` checks each claimed action against the server's tables and the
 * messages shown, and counts lost work, orphan synonyms, duplicate descriptions, frozen actions
 * and messages not in Portuguese. It prints OK or FAILED.
 */
#include "Storm.h"

#include "FreezingProxy.h"
#include "MessageSamples.h"
#include "Rows.h"
#include "TestConnection.h"
#include "TestDatabases.h"

#include "data/udm.h"
#include "platform/db/CallDeadline.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/messages/SafeHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

namespace {
// Each wait on the server is cut at this limit; an action that takes far longer than it is frozen.
constexpr std::chrono::milliseconds CallLimit{5000};
// 30000 ms is six call limits.
constexpr qint64 FrozenAfterMs = 30000;

// Flushed at once, because the parent reads these lines through a pipe.
void say(const QByteArray& line) {
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// What one workstation did, as it tells it; the names are the rows' own descriptions.
struct Doings {
    // inserted: every insert posted, to be found stored, deleted or named in a message; failed: an insert that
    // never reached the list, the user told at once. synonyms: "text=component".
    QByteArrayList inserted, failed, edited, deleted, deleteTried, synonyms;
    // The number of actions run, the slowest in milliseconds, and how many took longer than
    // `FrozenAfterMs`.
    int actions = 0;
    qint64 slowestMs = 0;
    int frozen = 0;
};

// One workstation's data module, message record and dice. The generator is seeded with the station
// letter, so the sequence of dice is the same on every run for "a" and for "b", and differs
// between them.
class StormStation {
public:
    StormStation(const QString& location, char station)
        : station_(station), messages_(MessageRecorder::installNew()), random_(quint32(station)) {
        // The global `DM` points at this station's module, so code reaching it through `DM` acts
        // on these rows.
        DM = &dm_;
        dm_.sqlcon1.setParam(QStringLiteral("Database"), location);
    }

    void open() {
        SafeHandler::run([&] { dm_.Componentes.open(); });
    }

    void act() {
        // Message count before the step; a larger count after it means the user was told something
        // during this action.
        const int before = int(messages_.shown.size() + messages_.exceptions.size());
        QByteArray subject;
        QList<QByteArray>* done = nullptr;
        QElapsedTimer clock;
        clock.start();
        bool stepEnded = false;
        SafeHandler::run([&] {
            // `stepEnded` stays false when `step` does not return normally.
            done = step(subject);
            stepEnded = true;
        });
        // an insert that failed while still being edited never reached the list; one posted must be found later
        const bool insertFailed = inserting_ && !stepEnded && rows().state() == DataSetState::Insert;
        SafeHandler::run([&] { endEdits(); });
        QCoreApplication::processEvents();
        const qint64 took = clock.elapsed();
        doings_.slowestMs = std::max(doings_.slowestMs, took);
        doings_.frozen += took > FrozenAfterMs ? 1 : 0;
        ++doings_.actions;
        const bool told = int(messages_.shown.size() + messages_.exceptions.size()) > before;
        // A step's subject is recorded as done only when no new message appeared. An edit whose
        // post was refused with a message is not counted as edited.
        if (done && !told)
            *done << subject;
        // When `step` ended normally, the insert was already recorded inside it and `inserting_`
        // is false. Only inserts cut short are sorted here.
        if (inserting_ && !stepEnded)
            (insertFailed && told ? doings_.failed : doings_.inserted) << subject; // a silent failure counts lost
        inserting_ = false;
    }

    void close() {
        SafeHandler::run([&] { dm_.Componentes.close(); });
    }

    void report() {
        // Every report line is a kind, a space and its values joined by '|'. The "actions" line
        // holds key and value pairs instead, read by `Told::value`, and "end" closes the report.
        say("actions " + QByteArray::number(doings_.actions) + " slowestms " + QByteArray::number(doings_.slowestMs) +
            " frozen " + QByteArray::number(doings_.frozen) + " pending " +
            QByteArray::number(dm_.Componentes.changeCount() + dm_.Sinonimos.changeCount()));
        say("inserted " + doings_.inserted.join('|'));
        say("failed " + doings_.failed.join('|'));
        say("edited " + doings_.edited.join('|'));
        say("deleted " + doings_.deleted.join('|'));
        say("deletetried " + doings_.deleteTried.join('|'));
        say("synonyms " + doings_.synonyms.join('|'));
        for (const QStringList* texts : {&messages_.shown, &messages_.exceptions})
            for (const QString& text : *texts)
                say("message " + text.toUtf8().replace('\r', " / ").replace('\n', ' '));
        say("end");
    }

private:
    ClientDataSet& rows() { return dm_.Componentes; }

    QByteArray name() const {
        // Station a with serial 12 gives "Storm a 00012".
        return "Storm " + QByteArray(1, station_) + " " + QByteArray::number(serial_).rightJustified(5, '0');
    }

    // A row of the list at random: one of this workstation's own when asked.
    bool pickRow(bool own) {
        // Up to 20 random tries. Rows not made by a storm, and rows already edited, are skipped,
        // so an edit applies once per row. Returns false on an empty list or no match, leaving the
        // cursor on the last row tried.
        const int count = rows().recordCount();
        for (int tries = 0; tries < 20 && count > 0; ++tries) {
            rows().setRecNo(1 + int(random_.bounded(count)));
            const QByteArray description = rows().fieldByName("COMPONENTE").asBytes();
            if (description.startsWith("Storm") && !description.endsWith(" editado") &&
                (!own || description.startsWith("Storm " + QByteArray(1, station_))))
                return true;
        }
        return false;
    }

    QList<QByteArray>* step(QByteArray& subject) {
        // Dice 0 to 3 insert (40%), 4 and 5 edit (20%), 6 deletes one of this station's rows
        // (10%), 7 to 9 add a synonym (30%).
        const int dice = int(random_.bounded(10));
        if (dice < 4) {
            ++serial_;
            subject = name();
            // Set before `insert` so that `act` can tell a failure came during this insert.
            inserting_ = true;
            rows().insert();
            rows().fieldByName("COMPONENTE").setAsBytes(subject);
            rows().post();
            inserting_ = false;
            // Recorded here and returned as `nullptr`, so `act` does not record it a second time.
            doings_.inserted << subject;
            return nullptr;
        }
        if (dice < 6) {
            if (!pickRow(false))
                return nullptr;
            subject = rows().fieldByName("COMPONENTE").asBytes();
            rows().edit();
            rows().fieldByName("COMPONENTE").setAsBytes(subject + " editado");
            rows().post();
            return &doings_.edited;
        }
        if (dice < 7) {
            if (!pickRow(true))
                return nullptr;
            subject = rows().fieldByName("COMPONENTE").asBytes();
            // Recorded before `deleteRecord`, so an insert later deleted by its own station is not
            // counted as lost even when the delete fails.
            doings_.deleteTried << subject;
            rows().deleteRecord();
            return &doings_.deleted;
        }
        if (!pickRow(false))
            return nullptr;
        const QByteArray component = rows().fieldByName("COMPONENTE").asBytes();
        ++synonymSerial_;
        // For example "Sin a 3=Storm b 00007". The synonym row stores only the text before '=';
        // the component part serves `run`'s check.
        subject = "Sin " + QByteArray(1, station_) + " " + QByteArray::number(synonymSerial_) + "=" + component;
        dm_.Sinonimos.append();
        dm_.Sinonimos.fieldByName("APELIDO").setAsBytes(subject.left(subject.indexOf('=')));
        dm_.Sinonimos.fieldByName("GRUPO").setAsBytes("FIT");
        dm_.Sinonimos.post();
        return &doings_.synonyms;
    }

    // What a refused post left open is given up, as the user would.
    void endEdits() {
        // Edits left open are cancelled, so the next action starts from browsing.
        if (dm_.Sinonimos.active() && dm_.Sinonimos.isEditing())
            dm_.Sinonimos.cancel();
        if (rows().isEditing())
            rows().cancel();
    }

    char station_;
    MessageRecorder& messages_;
    TDM dm_;
    QRandomGenerator random_;
    // Grows on every insert, so each station's names stay unique.
    int serial_ = 0;
    int synonymSerial_ = 0;
    bool inserting_ = false;
    Doings doings_;
};

// A line of another process, waiting no longer than the time given.
QByteArray readLine(QProcess& process, int waitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || clock.elapsed() > waitMs)
            return {};
        process.waitForReadyRead(200);
    }
    return process.readLine().trimmed();
}

// Report lines keyed by kind, a later line replacing an earlier one. Messages are kept in order;
// `answered` is set only when "end" arrives.
struct Told {
    QMap<QByteArray, QByteArray> lines;
    QByteArrayList messages;
    bool answered = false;

    QByteArrayList list(const QByteArray& kind) const {
        // An empty value gives an empty list rather than one empty entry.
        return lines.value(kind).isEmpty() ? QByteArrayList() : lines.value(kind).split('|');
    }
    bool mentions(const QByteArray& text) const {
        return std::any_of(messages.begin(), messages.end(), [&](const QByteArray& m) { return m.contains(text); });
    }
    int value(const QByteArray& key) const {
        // For "actions 12 slowestms 340 frozen 0 pending 0", key "slowestms" sits at index 3, so
        // the value is 340. A missing key gives 0.
        const QByteArrayList parts = lines.value("actions").split(' ');
        const qsizetype at = parts.indexOf(key);
        return at >= 0 && at + 1 < parts.size() ? parts[at + 1].toInt() : 0;
    }
};

Told readReport(QProcess& process, int waitMs) {
    Told told;
    for (;;) {
        const QByteArray line = readLine(process, waitMs);
        // An empty line, from a timeout, a stopped process or a blank output line, ends the report
        // unanswered.
        if (line.isEmpty())
            return told;
        const qsizetype blank = line.indexOf(' ');
        const QByteArray kind = blank < 0 ? line : line.left(blank);
        const QByteArray rest = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (kind == "end") {
            told.answered = true;
            return told;
        }
        if (kind == "message")
            told.messages << rest;
        else
            told.lines[kind] = kind == "actions" ? line : rest;
    }
}

// A refusal speaks Portuguese in its own sentence; the server's reason may follow it.
bool english(const QByteArray& message) {
    // Only the message's first line, up to its first ": ", is checked. When either separator is
    // missing, `left` of -1 keeps the whole text.
    QByteArray first = message.left(message.indexOf(" / "));
    first = first.left(first.indexOf(": "));
    for (const char* word : {"error", "Error", "connection", "Connection", "deadlock", "conflict", "violation",
                             "Cannot", "Must ", "not found", "failed", "Unable", "shutdown", "did not"})
        if (first.contains(word))
            return true;
    return false;
}

bool onServer(const QSet<QByteArray>& names, const QByteArray& name) {
    // A component counts as stored under its own name or after an edit appended " editado".
    return names.contains(name) || names.contains(name + " editado");
}

} // namespace

int Storm::workstation(const QString& location, char station, int seconds) {
    // The limit is set before the station attaches, so it covers every call.
    CallDeadline::setLimit(CallLimit);
    StormStation workstation(location, station);
    workstation.open();
    say("ready");
    std::string go;
    // Blocks until the parent writes "go", so both stations start acting together.
    std::getline(std::cin, go);
    QElapsedTimer clock;
    clock.start();
    // The last action may run past the time given.
    while (clock.elapsed() < qint64(seconds) * 1000)
        workstation.act();
    workstation.close();
    workstation.report();
    return 0;
}

int Storm::run(int seconds) {
    TestDatabases::ensureTemplates();
    const QString location = TestDatabases::freshServerCopy(QStringLiteral("main"));
    auto admin = TestConnection::to(location);
    Rows::component(*admin, "000001", "Boldo");
    // Each workstation reaches the server through a relay of its own, whose connections are cut at random: the
    // server sees the workstation go as when its network drops. (Ending attachments from the server's monitoring
    // tables, under this load, brings the server itself down now and then.)
    FreezingProxy networks[2];
    QProcess stations[2];
    const char names[2] = {'a', 'b'};
    for (int s = 0; s < 2; ++s) {
        stations[s].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Arguments are the role, the proxy's location, the station letter and the seconds.
        stations[s].start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--storm-workstation"), networks[s].through(location),
                           QString(QLatin1Char(names[s])), QString::number(seconds)});
        stations[s].waitForStarted();
        if (readLine(stations[s], 60000) != "ready") {
            std::printf("workstation %c did not start\nFAILED\n", names[s]);
            return 1;
        }
    }
    for (auto& station : stations) {
        station.write("go\n");
        station.waitForBytesWritten();
    }
    // Seed 7 gives the same storm of cuts on every run: a pause of 200 to 600 ms, then one of the
    // two relays cut.
    QRandomGenerator random(7);
    QElapsedTimer clock;
    clock.start();
    int drops = 0, attachmentsDropped = 0;
    while (clock.elapsed() < qint64(seconds) * 1000) {
        QThread::msleep(200 + random.bounded(401));
        attachmentsDropped += networks[random.bounded(2)].cut();
        ++drops;
    }
    Told told[2];
    int frozen = 0;
    for (int s = 0; s < 2; ++s) {
        // Waits up to two minutes for each report line.
        told[s] = readReport(stations[s], 120000);
        if (!told[s].answered) {
            ++frozen; // still waiting two minutes after the storm: killed
            stations[s].kill();
        }
        stations[s].waitForFinished(10000);
    }

    QSet<QByteArray> components;
    for (const QByteArray& name : Rows::column(*admin, "select COMPONENTE from COMPONEN"))
        components << name;
    QSet<QByteArray> synonyms;
    for (const QByteArray& name : Rows::column(*admin, "select APELIDO from SINONIMO"))
        synonyms << name;
    // Synonyms whose code matches no stored component.
    const int orphans = Rows::single(*admin, "select count(*) from SINONIMO s where not exists (select 1 from "
                                             "COMPONEN c where c.CODIGO = s.CODIGO)")
                            .toInt();
    // Descriptions stored more than once.
    const int twice = Rows::single(*admin, "select count(*) from (select COMPONENTE from COMPONEN group by "
                                           "COMPONENTE having count(*) > 1)")
                          .toInt();
    int actions = 0, pending = 0, englishTold = 0, messages = 0;
    qint64 slowest = 0;
    int insertsFailed = 0;
    int inserted = 0, insertsStored = 0, insertsExplained = 0, insertsDeleted = 0, insertsLost = 0;
    int edits = 0, editsLost = 0, deletes = 0, deletesLost = 0, synonymsAdded = 0, synonymsLost = 0;
    for (int s = 0; s < 2; ++s) {
        const Told& mine = told[s];
        actions += mine.value("actions");
        frozen += mine.value("frozen");
        pending += mine.value("pending");
        slowest = std::max<qint64>(slowest, mine.value("slowestms"));
        messages += int(mine.messages.size());
        for (const QByteArray& message : mine.messages)
            if (english(message)) {
                ++englishTold;
                std::printf("  not in Portuguese (%c): %s\n", names[s], message.left(200).constData());
            }
        const QByteArrayList deleted = mine.list("deleted");
        insertsFailed += int(mine.list("failed").size());
        // Each posted insert is counted once, in this order: stored; deleted later by its station;
        // named in a message; otherwise lost.
        for (const QByteArray& name : mine.list("inserted")) {
            ++inserted;
            if (onServer(components, name))
                ++insertsStored;
            else if (mine.list("deletetried").contains(name))
                ++insertsDeleted;
            else if (mine.mentions(name))
                ++insertsExplained;
            else {
                ++insertsLost;
                std::printf("  lost insert (%c): %s\n", names[s], name.constData());
            }
        }
        for (const QByteArray& name : mine.list("edited")) {
            ++edits;
            // An edit told done is lost when the unedited name is still stored and no message
            // names it.
            if (components.contains(name) && !mine.mentions(name)) {
                ++editsLost;
                std::printf("  lost edit (%c): %s\n", names[s], name.constData());
            }
        }
        for (const QByteArray& name : deleted) {
            ++deletes;
            // A delete told done is lost when the row, edited or not, is still stored and no
            // message names it.
            deletesLost += onServer(components, name) && !mine.mentions(name) ? 1 : 0;
        }
        for (const QByteArray& entry : mine.list("synonyms")) {
            ++synonymsAdded;
            const QByteArray text = entry.left(entry.indexOf('='));
            const QByteArray component = entry.mid(entry.indexOf('=') + 1);
            // Lost only when the text is absent, its component is still stored and no message
            // quotes the text. A synonym whose component was deleted is excused.
            if (!synonyms.contains(text) && onServer(components, component) && !mine.mentions('"' + text + '"')) {
                ++synonymsLost;
                std::printf("  lost synonym (%c): %s\n", names[s], entry.constData());
            }
        }
    }
    const int lost = insertsLost + editsLost + deletesLost + synonymsLost;
    std::printf("storm: %d s, two workstations, %d drops (%d connections cut), call limit %lld ms\n", seconds, drops,
                attachmentsDropped, static_cast<long long>(CallLimit.count()));
    std::printf("actions: %d, slowest %lld ms, frozen %d (over %lld ms, or no answer after the storm)\n", actions,
                static_cast<long long>(slowest), frozen, static_cast<long long>(FrozenAfterMs));
    std::printf("inserts: %d posted, stored %d, deleted later by their workstation %d, refused with a message %d, "
                "lost %d; %d more failed before the post, with a message\n",
                inserted, insertsStored, insertsDeleted, insertsExplained, insertsLost, insertsFailed);
    std::printf("edits told done: %d, lost %d; deletes told done: %d, lost %d; synonyms told stored: %d, lost %d\n",
                edits, editsLost, deletes, deletesLost, synonymsAdded, synonymsLost);
    std::printf("messages: %d, not in Portuguese %d; orphan synonyms %d; components stored twice %d; still pending "
                "after close %d\n",
                messages, englishTold, orphans, twice, pending);
    printMessageSamples({told[0].messages, told[1].messages}, {names[0], names[1]});
    // The run passes only with no frozen action, no lost work, no orphan or duplicate, and every
    // message in Portuguese.
    const bool sound = frozen == 0 && lost == 0 && orphans == 0 && twice == 0 && englishTold == 0;
    std::printf("%s\n", sound ? "OK" : "FAILED");
    // The admin attachment is closed before the server copies are dropped.
    admin.reset();
    TestDatabases::dropServerCopies();
    return sound ? 0 : 1;
}
