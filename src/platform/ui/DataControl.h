#pragma once

#include <QChar>

// What a data-aware control does at the moments the toolkit's focus and key handling decide: it shows the
// edit form of its value on entry, stores what was typed on exit, and may keep Esc or Enter for itself.
class DataControl {
public:
    virtual ~DataControl() = default;

    // The focus came into the control from outside, before its OnEnter runs.
    virtual void focusEntered() = 0;
    // The focus is leaving, before its OnExit runs; false keeps it there (the control has told the user why).
    virtual bool focusLeaving() = 0;
    // Esc (Qt::Key_Escape) or Enter (Qt::Key_Return) handled by the control rather than the window's buttons.
    virtual bool takesKey(int key) const {
        Q_UNUSED(key);
        return false;
    }
    // Runs before the control's OnKeyPress sees the character; false drops the key.
    virtual bool prepareKeyPress(QChar key) {
        Q_UNUSED(key);
        return true;
    }
};
