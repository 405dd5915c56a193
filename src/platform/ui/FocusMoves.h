#pragma once

class QWidget;

// Moving the focus the way the keyboard does.
class FocusMoves {
public:
    // What Tab does from the widget: the focus goes to the next widget of the window's tab order that is a
    // tab stop, visible and enabled, going round after the last. The widget itself need not be a tab stop.
    static void selectNext(QWidget* from);
    // Gives the widget the focus; false, and nothing else, when it cannot take it (hidden or disabled).
    static bool trySetFocus(QWidget* widget);
    static bool isTabStop(const QWidget* widget);
};
