#pragma once

class QKeyEvent;

// Keys that change the text of an edit control, so that a data-aware control puts its dataset into edit
// state before the key acts.
class TypingKeys {
public:
    static bool changesText(const QKeyEvent* event, bool multiLine = false);
};
