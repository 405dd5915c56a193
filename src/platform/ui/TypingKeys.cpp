/*
 * Counts as text-changing the standard edit shortcuts, Backspace and Delete, Enter only in
 * multi-line controls, and printable text.
 */
#include "platform/ui/TypingKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

bool TypingKeys::changesText(const QKeyEvent* event, bool multiLine) {
    for (const auto edit :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (event->matches(edit))
            return true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return multiLine;
    default:
        break;
    }
    const QString text = event->text();
    // Ctrl or Meta with a printable key, as in Ctrl+C, is a command, not typing.
    return !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}
