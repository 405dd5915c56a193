#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

// Turns the application's focus changes into the classic enter and exit moments of controls and their
// containers. It follows, per window, the widget that holds the window's focus: a window losing activation
// (to another window, a modal box or a popup menu) keeps its focus widget, so nothing is left or entered
// then. Moves made while the window is inactive are caught up when it is active again.
class FocusTracker : public QObject {
    Q_OBJECT
public:
    static void install();

private:
    // The chain of widgets entered in one window, outermost first.
    struct Trail {
        QList<QPointer<QWidget>> path;
        bool busy = false;
    };

    explicit FocusTracker(QObject* parent);
    void focusChanged(QWidget* old, QWidget* now);
    void follow(QWidget* window);
    void walk(QWidget* window, Trail& trail);
    Trail& trailOf(QWidget* window);
    static bool leave(QWidget* widget);
    static void enter(QWidget* widget);

    std::map<QWidget*, Trail> trails_;
};
