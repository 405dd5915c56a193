#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// The user's hands on the X desktop: real pointer and key events through the X server, so that the window
// manager sees them as it sees a person's, and what the window manager says about a window.
class Desktop {
public:
    // True when an X display is named and a window manager runs on it.
    static bool hasWindowManager();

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
    static void run(const QString& program, const QStringList& arguments);
};
