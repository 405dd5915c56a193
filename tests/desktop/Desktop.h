#pragma once

#include "platform/ui/ControlEvents.h"

#include <QApplication>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>

class QWidget;

// The user's hands on the X desktop: real pointer and key events through the X server, so that the window
// manager sees them as it sees a person's, and what the window manager says about a window.
class Desktop {
public:
    // What CTest reports as skipped (SKIP_RETURN_CODE).
    static constexpr int NoDesktop = 77;
    // True when an X display is named and a window manager runs on it.
    static bool hasWindowManager();
    // Runs a test class on the X desktop; without one, says so and reports the class skipped.
    template <typename TestClass> static int runTests(int argc, char** argv);

    // A press and release of the mouse button at a point of the widget.
    static void click(const QWidget* widget, QPoint at, int button = 1);
    static void click(const QWidget* widget, int button = 1);
    // Presses the left button at one point of the screen, moves to another and lets go.
    static void drag(QPoint from, QPoint to);
    // Types the text, or presses a key combination in xdotool's notation ("alt+F4"), where the focus is.
    static void type(const QString& text);
    static void key(const QString& combination);
    // The window's caption as the window manager reads it.
    static QString caption(const QWidget* window);
    // A screenshot of the whole screen, for a look by eye at a failure.
    static void screenshot(const QString& path);

private:
    static void reportNoDesktop();
    static void run(const QString& program, const QStringList& arguments);
};

template <typename TestClass> int Desktop::runTests(int argc, char** argv) {
    if (!hasWindowManager()) {
        reportNoDesktop();
        return NoDesktop;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ControlEvents::install();
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}
