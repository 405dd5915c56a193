/*
 * Static helpers that move the focus the way the keyboard does. selectNext walks the focus chain
 * from a widget to the next tab stop of its window, isTabStop decides what counts as a stop, and
 * trySetFocus gives the focus only to a visible, enabled widget.
 */
#include "platform/ui/FocusMoves.h"

#include <QWidget>

bool FocusMoves::isTabStop(const QWidget* widget) {
    // A widget that hands its focus to a proxy is not a stop itself.
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible() && widget->isEnabled() &&
           !widget->focusProxy();
}

void FocusMoves::selectNext(QWidget* from) {
    if (!from)
        return;
    const QWidget* window = from->window();
    for (QWidget* widget = from->nextInFocusChain(); widget; widget = widget->nextInFocusChain()) {
        // Widgets of other windows in the chain are skipped.
        if (widget->window() == window && isTabStop(widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
        // The stop check runs first, so when from is the only tab stop it gets the focus again
        // before the walk ends.
        if (widget == from)
            return;
    }
}

bool FocusMoves::trySetFocus(QWidget* widget) {
    // True means setFocus was called; whether the widget then holds the focus is not checked.
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}
