// What the user waits for on the component list, against its floor: the list's open and refresh against a
// bare fetch through the client library's API and against Qt's Firebird driver, its memory, a save, the
// start-up to the login panel, the next code, a one-match search and a page-down in the grid; on the embedded
// engine and on the local server. Every figure is the median of several runs, the two sides taking turns.
#include "BareFetch.h"
#include "BenchDatabase.h"
#include "QtDriverFetch.h"
#include "Samples.h"
#include "StartupProbe.h"

#include "data/Statements.h"
#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSetTableModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

namespace {
// Runs behind each figure; main sets it from --repeats=, never below 1.
int Repeats = 5;

// One printed row: the project's figure against an anchor figure, in seconds when inMilliseconds
// is true, otherwise in bytes. An anchor of 0 means there is none, and its cell and the ratio
// print as a dash. The goal is only printed, never checked.
struct Line {
    QByteArray measure;
    double project;
    QByteArray anchorName;
    double anchor;
    QByteArray goal;
    bool inMilliseconds = true;
};

// Whole thousands get a k, others stay as digits: 10000 gives "10k", 12345 gives "12345".
QByteArray sizeName(int rows) {
    return rows % 1000 == 0 ? QByteArray::number(rows / 1000) + "k" : QByteArray::number(rows);
}

// Pads without truncating, so a longer text widens its column rather than being cut.
QString cell(const QString& text, int width, bool right = false) {
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

void printRow(const QStringList& cells) {
    // One width per column of the header main prints; columns 3, 5 and 6 (project, anchor, ratio)
    // are right-aligned. The flush lets each row show as soon as its line is measured.
    static const int widths[] = {22, 4, 8, 11, 22, 11, 7, 12};
    QStringList padded;
    for (int i = 0; i < cells.size(); ++i)
        padded << cell(cells[i], widths[i], i == 3 || i == 5 || i == 6);
    std::printf("| %s |\n", padded.join(QStringLiteral(" | ")).toUtf8().constData());
    std::fflush(stdout);
}

void print(int rows, bool onServer, const Line& line) {
    // Seconds become milliseconds (×1000) and bytes become MB (÷1048576): 0.0123 s prints "12.3
    // ms", 3145728 bytes "3.00 MB".
    const double scale = line.inMilliseconds ? 1000 : 1.0 / (1 << 20);
    const QString unit = line.inMilliseconds ? QStringLiteral(" ms") : QStringLiteral(" MB");
    const int decimals = line.inMilliseconds ? 1 : 2;
    const QString anchor =
        line.anchor > 0 ? QString::number(line.anchor * scale, 'f', decimals) + unit : QStringLiteral("—");
    // The ratio uses the unscaled figures, so it is unitless: 0.012 s against 0.010 s gives
    // "1.20×".
    const QString ratio = line.anchor > 0 ? QString::number(line.project / line.anchor, 'f', 2) + QStringLiteral("×")
                                          : QStringLiteral("—");
    printRow({QString::fromUtf8(line.measure), QString::fromLatin1(sizeName(rows)),
              onServer ? QStringLiteral("server") : QStringLiteral("embedded"),
              QString::number(line.project * scale, 'f', decimals) + unit, QString::fromUtf8(line.anchorName), anchor,
              ratio, QString::fromUtf8(line.goal)});
}

// Lets the work the screen leaves for later (a delayed read, a re-read in the background) finish, untimed.
void settle() {
    // qWait keeps processing events for the 200 ms, so queued work runs outside any timer.
    QTest::qWait(200);
}

void reopen(ClientDataSet& rows, SqlDataSet& statement, const BoundSql& bound) {
    // Closing first lets the new text and parameters take effect on the following open.
    rows.close();
    statement.setCommandText(bound.sql, bound.params);
    rows.open();
}

// Each figure comes from a child process started through StartupProbe. Login and bare window
// alternate in each repeat, so both meet the same machine state.
void startupLines(int rows, bool onServer, const QString& location) {
    Samples login, window;
    for (int i = 0; i < Repeats; ++i) {
        login.add(StartupProbe::time({QStringLiteral("--probe-login"), location}));
        window.add(StartupProbe::time({QStringLiteral("--probe-window")}));
    }
    print(rows, onServer, {"login panel usable", login.median(), "bare Qt window", window.median(), "≤ 3×"});
    Samples enter;
    for (int i = 0; i < Repeats; ++i) {
        QByteArray said;
        // Here the child reports its own figure, in seconds, through said; the process time
        // returned is dropped.
        StartupProbe::time({QStringLiteral("--probe-enter"), location}, &said);
        enter.add(said.toDouble());
    }
    print(rows, onServer, {"Enter → main panel", enter.median(), "—", 0, "≤ 150 ms"});

    QByteArray said;
    StartupProbe::time({QStringLiteral("--probe-memory"), location}, &said);
    const QList<QByteArray> figures = said.split(' ');
    // The memory probe must answer three space-separated numbers (resident, store count, bytes
    // fetched); any other answer prints no memory lines.
    if (figures.size() == 3) {
        const double fetched = figures[2].toDouble();
        print(rows, onServer, {"memory: resident", figures[0].toDouble(), "bytes fetched", fetched, "—", false});
        print(rows, onServer, {"memory: store count", figures[1].toDouble(), "bytes fetched", fetched, "—", false});
    }
}

// The open is timed as a close and a fresh open of the module's list, and the refresh on the
// already open list. The four timings interleave in each repeat.
void openLines(int rows, bool onServer, const QString& location, TDM& dm) {
    const QByteArray sql = dm.SQLDS_Componen.commandText();
    BareFetch bare(location, "SYSDBA", "northwind");
    QtDriverFetch qtDriver(location, QStringLiteral("SYSDBA"), QStringLiteral("northwind"));
    // The untimed first fetch keeps cold disk reads out of the first sample.
    bare.run(sql); // warm the page cache
    Samples open, refresh, bareFetch, driver;
    for (int i = 0; i < Repeats; ++i) {
        bareFetch.time([&] { bare.run(sql); });
        open.time([&] {
            dm.Componentes.close();
            dm.Componentes.open();
        });
        refresh.time([&] { dm.Componentes.refresh(); });
        driver.time([&] { qtDriver.run(sql); });
    }
    print(rows, onServer, {"open list", open.median(), "bare client API fetch", bareFetch.median(), "≤ 1.2×"});
    print(rows, onServer, {"open list", open.median(), "Qt QIBASE driver", driver.median(), "< 1×"});
    print(rows, onServer,
          {"refresh (navigator)", refresh.median(), "bare client API fetch", bareFetch.median(), "≤ 1.2×"});
}

// The re-read a save leaves running, and the changes of others it brings, untimed.
void waitForLoader(TDM& dm) {
    // Waits in slices of at most 50 ms until the loader is idle, handling events meanwhile so the
    // loader can finish.
    while (dm.ComponentesLoader.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A save and the next move, as the user waits for them, against a raw update and commit through the client
// library's API; the bytes the re-read after each save moves, against those of the whole list; the list's
// memory after the saves, against that after its open.
void saveLine(int rows, bool onServer, const QString& location, TDM& dm) {
    BareFetch raw(location, "SYSDBA", "northwind");
    // Starts mid-list: 10000 rows puts the cursor on record 5000.
    dm.Componentes.setRecNo(rows / 2);
    settle();
    waitForLoader(dm);
    // The list's whole size, taken as the layout size times the record count, as the scale for the
    // re-read figure.
    const double wholeList = double(dm.Componentes.layout().size()) * dm.Componentes.recordCount();
    const double heldAfterOpen = double(dm.Componentes.bytesHeld());
    // Incremented on both sides, so the project writes odd numbers and the raw update even ones,
    // and every write changes the value.
    int turn = 0;
    Samples project, anchor, reread;
    for (int i = 0; i < Repeats; ++i) {
        project.time([&] {
            dm.Componentes.edit();
            dm.Componentes.fieldByName("FABRICANTE").setAsBytes("Bench " + QByteArray::number(++turn));
            dm.Componentes.post();
            dm.Componentes.next();
        });
        waitForLoader(dm);
        reread.add(double(dm.ComponentesLoader.bytesLastRead()));
        // Back on the row just saved, so the raw update below writes the same record the project
        // did.
        dm.Componentes.prior();
        settle();
        const QByteArray code = dm.Componentes.fieldByName("CODIGO").asBytes();
        anchor.time([&] {
            raw.execute("update COMPONEN set FABRICANTE = 'Raw " + QByteArray::number(++turn) + "' where CODIGO = '" +
                        code + "'");
        });
    }
    print(rows, onServer, {"save, then next move", project.median(), "raw update + commit", anchor.median(), "≤ 3×"});
    print(rows, onServer, {"bytes: re-read of a save", reread.median(), "bytes: whole list", wholeList, "—", false});
    print(rows, onServer,
          {"memory after saves", double(dm.Componentes.bytesHeld()), "after the open", heldAfterOpen, "≤ 1.3×", false});
}

// A new component's post against a raw insert and commit.
void insertLine(int rows, bool onServer, const QString& location, TDM& dm) {
    BareFetch raw(location, "SYSDBA", "northwind");
    Samples project, anchor;
    for (int i = 0; i < Repeats; ++i) {
        // Insert and field entry stay outside the timer; only the post is measured.
        dm.Componentes.insert();
        dm.Componentes.fieldByName("COMPONENTE").setAsBytes("Bench novo " + QByteArray::number(i));
        project.time([&] { dm.Componentes.post(); });
        waitForLoader(dm);
        settle();
        // Taken after the loader and settle, so it reflects the project's own insert.
        const QByteArray code = dm.NextFreeCode();
        anchor.time([&] {
            raw.execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('" + code + "', 'Raw novo " +
                        QByteArray::number(i) + "', 'FIT')");
        });
    }
    // Removes the rows both sides added, by their name prefixes, through the raw connection.
    raw.execute("delete from COMPONEN where COMPONENTE starting with 'Bench novo' or COMPONENTE starting with "
                "'Raw novo'");
    print(rows, onServer, {"insert (post)", project.median(), "raw insert + commit", anchor.median(), "≤ 5×"});
}

void nextCodeLine(int rows, bool onServer, TDM& dm) {
    Samples code;
    // An odd number of samples, 11 at the default of 5.
    for (int i = 0; i < Repeats * 2 + 1; ++i)
        code.time([&] { dm.NextComponentCode(); });
    print(rows, onServer, {"next code", code.median(), "—", 0, "≤ 5 ms"});
}

void searchLine(int rows, bool onServer, TDM& dm) {
    // A row near the end of the list. The prefix keeps its name up to and including " 1 ". If " 1
    // " is absent, indexOf gives −1 and the prefix is the first two characters.
    const int row = rows - 7;
    const QByteArray prefix =
        BenchDatabase::componentName(row).left(BenchDatabase::componentName(row).indexOf(" 1 ") + 3);
    Samples project, anchor;
    for (int i = 0; i < Repeats * 2 + 1; ++i) {
        // Each search starts from the first row, so the locate has to travel to the match.
        dm.Componentes.first();
        settle();
        project.time([&] {
            reopen(dm.CompNome, dm.SQLDS_CompNome, Statements::componentsStartingWith(prefix));
            dm.Componentes.locate("CODIGO", dm.CompNome.fieldByName("CODIGO").asBytes());
        });
        settle();
        anchor.time([&] { reopen(dm.CompNome, dm.SQLDS_CompNome, Statements::componentsStartingWith(prefix)); });
    }
    // A wrong match is only reported on stderr; the figures still print.
    if (dm.Componentes.fieldByName("CODIGO").asBytes() != BenchDatabase::componentCode(row))
        std::fprintf(stderr, "search: wrong component\n");
    print(rows, onServer, {"search, one match", project.median(), "its prefix query", anchor.median(), "≤ 2×"});
}

// Returns seconds per key press, averaged over 20 presses. Processing events after each press
// keeps the repaint and other work it triggers inside the timer.
double pageDowns(QTableView& view, const std::function<void()>& toTop) {
    constexpr int Presses = 20;
    toTop();
    view.setFocus();
    settle();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Presses; ++i) {
        QTest::keyClick(&view, Qt::Key_PageDown);
        QCoreApplication::processEvents();
    }
    const double each = timer.nsecsElapsed() / 1e9 / Presses;
    settle();
    return each;
}

void pageDownLine(int rows, bool onServer, TDM& dm) {
    // Both views show dm.Componentes: the grid through DS_Componentes, the plain view through its
    // own DataSource and a DataSetTableModel. Each is read-only.
    DBGrid grid;
    grid.resize(800, 600);
    grid.setReadOnly(true);
    grid.setDataSource(&dm.DS_Componentes);
    DataSource plainSource(QStringLiteral("plain"));
    plainSource.setDataSet(&dm.Componentes);
    DataSetTableModel model;
    model.setDataSource(&plainSource);
    model.setReadOnly(true);
    QTableView plain;
    plain.resize(800, 600);
    plain.setModel(&model);
    plain.setSelectionBehavior(QAbstractItemView::SelectRows);
    Samples project, anchor;
    for (int i = 0; i < Repeats; ++i) {
        // Only one view is visible at a time. A failed expose wait is only reported, and the
        // timing still runs.
        plain.hide();
        grid.show();
        if (!QTest::qWaitForWindowExposed(&grid))
            std::fprintf(stderr, "grid not shown\n");
        project.add(pageDowns(grid, [&] { dm.Componentes.first(); }));
        grid.hide();
        plain.show();
        if (!QTest::qWaitForWindowExposed(&plain))
            std::fprintf(stderr, "view not shown\n");
        anchor.add(pageDowns(plain, [&] { plain.setCurrentIndex(model.index(0, 0)); }));
    }
    print(rows, onServer, {"page-down in the grid", project.median(), "plain QTableView", anchor.median(), "≤ 1.2×"});
}

void measure(int rows, bool onServer) {
    const QString location = BenchDatabase::prepare(rows, onServer);
    // Later lines run in this order on one open module: save and insert change rows before next
    // code and search read them.
    startupLines(rows, onServer, location); // before this process attaches: the embedded engine locks the file
    TDM dm;
    dm.sqlcon1.setParam(QStringLiteral("Database"), location);
    dm.Componentes.open();
    openLines(rows, onServer, location, dm);
    saveLine(rows, onServer, location, dm);
    insertLine(rows, onServer, location, dm);
    nextCodeLine(rows, onServer, dm);
    searchLine(rows, onServer, dm);
    pageDownLine(rows, onServer, dm);
    // Without the BeforeClose handler, the close that ends each size runs without whatever the
    // module does there.
    dm.Componentes.BeforeClose = nullptr;
    dm.Componentes.close();
}
} // namespace

int main(int argc, char** argv) {
    // A non-negative result means this process was started as a probe child; it exits with that
    // code before any set-up.
    const int probe = StartupProbe::runIfAsked(argc, argv);
    if (probe >= 0)
        return probe;
    // The offscreen platform needs no display; it must be set before QApplication is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray runtime = "/tmp/vorlanx-bench-runtime-XXXXXX"; // made anew, owner only
    // mkdtemp replaces the XXXXXX in place, so runtime then holds the path it created.
    if (!mkdtemp(runtime.data()))
        return 1;
    qputenv("XDG_RUNTIME_DIR", runtime);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    MessageRecorder::installNew();
    // By default 3 sizes × 2 engines, server first, give six passes. --rows= keeps one size (a
    // non-number gives 0), --server-only drops the embedded engine, and unknown arguments are
    // ignored.
    QList<int> sizes{10000, 50000, 100000};
    QList<bool> engines{true, false};
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        if (argument.startsWith("--repeats="))
            Repeats = std::max(1, argument.mid(10).toInt());
        else if (argument.startsWith("--rows="))
            sizes = {argument.mid(7).toInt()};
        else if (argument == "--server-only")
            engines = {true};
    }
    printRow({QStringLiteral("measure"), QStringLiteral("rows"), QStringLiteral("engine"), QStringLiteral("project"),
              QStringLiteral("anchor"), QStringLiteral("anchor"), QStringLiteral("ratio"), QStringLiteral("goal")});
    printRow({QString(22, u'-'), QString(4, u'-'), QString(8, u'-'), QString(11, u'-'), QString(22, u'-'),
              QString(11, u'-'), QString(7, u'-'), QString(12, u'-')});
    for (int rows : sizes)
        for (bool onServer : engines)
            measure(rows, onServer);
    return 0;
}
