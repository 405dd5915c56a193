/*
 * Drives a real X desktop from tests by starting command-line tools through QProcess: xprop to
 * find a window manager and read a window's title, xdotool to move, click, drag, type and press
 * keys, and import to capture the screen. Widget coordinates are mapped to global screen positions
 * before any pointer command. Every xdotool and import command goes through run, which fails the
 * current QtTest with the command line and its standard error when the tool does not finish within
 * 20 seconds or exits with a nonzero code.
 */
#include "Desktop.h"

#include <cstdio>

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest>

// Without DISPLAY there is no X server. Otherwise, xprop prints a window id for the root window's
// _NET_SUPPORTING_WM_CHECK property only when a window manager has set it; 10 seconds without an
// answer also counts as none.
bool Desktop::hasWindowManager() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id");
}

void Desktop::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(20000);
    QVERIFY2(finished && process.exitCode() == 0,
             qPrintable(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                        QString::fromLocal8Bit(process.readAllStandardError())));
}

// --sync makes xdotool wait until the pointer has reached the point before it clicks.
void Desktop::click(const QWidget* widget, QPoint at, int button) {
    const QPoint global = widget->mapToGlobal(at);
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                                    QString::number(global.y()), QStringLiteral("click"), QString::number(button)});
}

void Desktop::click(const QWidget* widget, int button) {
    click(widget, widget->rect().center(), button);
}

// Presses at from, moves through the midpoint to to with short pauses, then releases; from (10,20)
// to (30,60) passes through (20,40), with integer division on odd sums.
void Desktop::drag(QPoint from, QPoint to) {
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                    QStringLiteral("--sync"),
                                    QString::number(from.x()),
                                    QString::number(from.y()),
                                    QStringLiteral("mousedown"),
                                    QStringLiteral("1"),
                                    QStringLiteral("sleep"),
                                    QStringLiteral("0.2"),
                                    QStringLiteral("mousemove"),
                                    QStringLiteral("--sync"),
                                    QString::number((from.x() + to.x()) / 2),
                                    QString::number((from.y() + to.y()) / 2),
                                    QStringLiteral("sleep"),
                                    QStringLiteral("0.2"),
                                    QStringLiteral("mousemove"),
                                    QStringLiteral("--sync"),
                                    QString::number(to.x()),
                                    QString::number(to.y()),
                                    QStringLiteral("sleep"),
                                    QStringLiteral("0.2"),
                                    QStringLiteral("mouseup"),
                                    QStringLiteral("1")});
}

// Keys go 20 ms apart, and -- keeps text that begins with a dash from being read as an option.
void Desktop::type(const QString& text) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--"), text});
}

void Desktop::key(const QString& combination) {
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), combination});
}

// Returns the text between the first and the last double quote of xprop's output; when there is no
// quote the trimmed line is returned whole, and a fixed marker string when xprop times out.
QString Desktop::caption(const QWidget* window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("<xprop did not answer>");
    // _NET_WM_NAME = "  Cadastro de Fitoterápicos"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype start = line.indexOf(QLatin1Char('"'));
    return start < 0 ? line : line.mid(start + 1, line.lastIndexOf(QLatin1Char('"')) - start - 1);
}

void Desktop::screenshot(const QString& path) {
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
}

void Desktop::reportNoDesktop() {
    std::fputs("no X display with a window manager: run these tests through scripts/desktop-session.sh\n", stderr);
}
