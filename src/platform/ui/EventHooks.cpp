/*
 * One EventHooks per widget, a direct child that on() creates and find() looks up. Its filter
 * watches the widget and, for a scroll area, the viewport as well. It runs the context-popup and
 * mouse-move handlers through SafeHandler and never consumes an event, so the widget still handles
 * everything itself.
 */
#include "platform/ui/EventHooks.h"

#include "platform/messages/SafeHandler.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QMouseEvent>

EventHooks::EventHooks(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
    // Mouse tracking makes move events arrive without a button held down.
    widget->setMouseTracking(true);
    // A scroll area gets mouse events on its viewport; the menu key still reaches the area itself.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(this);
        area->viewport()->setMouseTracking(true);
    }
}

EventHooks& EventHooks::on(QWidget* widget) {
    Q_ASSERT(widget);
    if (EventHooks* hooks = find(widget))
        return *hooks;
    return *new EventHooks(widget);
}

EventHooks* EventHooks::find(const QWidget* widget) {
    return widget ? widget->findChild<EventHooks*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* EventHooks::widget() const {
    return static_cast<QWidget*>(parent());
}

bool EventHooks::isScrollArea() const {
    return qobject_cast<QAbstractScrollArea*>(widget()) != nullptr;
}

bool EventHooks::eventFilter(QObject* watched, QEvent* event) {
    // True for the viewport, the only other object this filter is installed on.
    const bool onViewport = watched != widget();
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const bool byMouse = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        // A scroll area sees the mouse's request on its viewport and the keyboard's on itself.
        if (OnContextPopup && (!isScrollArea() || byMouse == onViewport)) {
            // Running a copy keeps the function alive even when the handler assigns a new
            // OnContextPopup.
            const auto handler = OnContextPopup; // a handler may replace itself
            SafeHandler::run(handler);
        }
        break;
    }
    case QEvent::MouseMove:
        if (OnMouseMove && (!isScrollArea() || onViewport)) {
            const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Viewport coordinates are shifted into the area's: with the viewport at (2,2), a move
            // at (10,5) reports (12,7).
            const QPoint inWidget = onViewport ? static_cast<QWidget*>(watched)->mapTo(widget(), position) : position;
            const auto handler = OnMouseMove;
            SafeHandler::run([&handler, inWidget] { handler(inWidget); });
        }
        break;
    default:
        break;
    }
    // Returning false lets the widget get every event it would have got without the hooks.
    return false;
}
