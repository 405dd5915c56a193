#include "platform/ui/FocusTracker.h"

#include "platform/messages/SafeHandler.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EventHooks.h"
#include "platform/ui/FocusMoves.h"

#include <QApplication>

namespace {
// Handlers that keep moving the focus around cannot hold the program in a loop.
constexpr int MaxStepsPerChange = 1000;
} // namespace

FocusTracker::FocusTracker(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::focusChanged);
}

void FocusTracker::install() {
    static QPointer<FocusTracker> tracker;
    if (!tracker)
        tracker = new FocusTracker(qApp);
}

void FocusTracker::focusChanged(QWidget* old, QWidget* now) {
    // Focus cleared without a successor: the window deactivated or the widget is going away. The next real
    // move in that window settles what was left.
    if (!now)
        return;
    if (old && old->window() != now->window())
        follow(old->window());
    follow(now->window());
}

FocusTracker::Trail& FocusTracker::trailOf(QWidget* window) {
    auto found = trails_.find(window);
    if (found != trails_.end())
        return found->second;
    connect(window, &QObject::destroyed, this, [this, window] { trails_.erase(window); });
    return trails_[window];
}

void FocusTracker::follow(QWidget* window) {
    Trail& trail = trailOf(window);
    // A handler run by the walk moved the focus again: the walk in progress picks that up.
    if (trail.busy)
        return;
    trail.busy = true;
    QPointer<QWidget> alive(window);
    walk(window, trail);
    if (alive)
        trail.busy = false;
}

void FocusTracker::walk(QWidget* window, Trail& trail) {
    QPointer<QWidget> alive(window);
    for (int step = 0; step < MaxStepsPerChange && alive; ++step) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        while (!trail.path.isEmpty() && trail.path.back().isNull())
            trail.path.removeLast();
        QWidget* inside = trail.path.isEmpty() ? window : trail.path.back().data();
        if (inside == target)
            return;
        if (!inside->isAncestorOf(target)) {
            if (inside == window)
                return; // the focus is in another window's widget: nothing of this window to settle
            if (!leave(inside) && alive && FocusMoves::trySetFocus(inside) && window->focusWidget() == inside)
                continue; // the control kept the focus
            if (!alive)
                return;
            if (!trail.path.isEmpty() && trail.path.back() == inside)
                trail.path.removeLast();
            continue;
        }
        QWidget* next = target;
        while (next->parentWidget() != inside)
            next = next->parentWidget();
        trail.path.append(next);
        enter(next);
    }
}

bool FocusTracker::leave(QWidget* widget) {
    QPointer<QWidget> alive(widget);
    if (auto* control = dynamic_cast<DataControl*>(widget); control && !control->focusLeaving())
        return false;
    if (EventHooks* hooks = alive ? EventHooks::find(widget) : nullptr; hooks && hooks->OnExit) {
        const auto handler = hooks->OnExit; // a handler may replace itself
        SafeHandler::run(handler);
    }
    return true;
}

void FocusTracker::enter(QWidget* widget) {
    QPointer<QWidget> alive(widget);
    if (auto* control = dynamic_cast<DataControl*>(widget))
        control->focusEntered();
    if (EventHooks* hooks = alive ? EventHooks::find(widget) : nullptr; hooks && hooks->OnEnter) {
        const auto handler = hooks->OnEnter;
        SafeHandler::run(handler);
    }
}
