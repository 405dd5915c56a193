/*
 * Binds a QLineEdit to a field through the shared FieldLink. Show fills the text from the field:
 * the edit text while focused and editing, the display text otherwise. TypedText hands back what
 * was typed, or empty when a mask holds only its literals. keyPressEvent checks each key that
 * changes the text: a character the field type refuses, a change the link forbids, or text past
 * the length limit makes it beep. Any other such key first starts editing, keeping a whole-text
 * selection. Focus entry and exit switch focused_ and show the value again; a refused store on
 * leaving keeps the focus with the text selected.
 */
#include "platform/ui/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/TypingKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>

namespace {
bool isNumeric(const Field& field) {
    // Only these three types get the character check in acceptsCharacter; every other type accepts
    // any character.
    return field.type() == FieldType::Decimal || field.type() == FieldType::Float || field.type() == FieldType::Integer;
}

// A mask with nothing typed into it still holds its literals ("//"): that is an empty value.
bool onlyLiterals(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar character) { return character.isLetterOrNumber(); });
}
} // namespace

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), FieldControl(this) {
    link_.Show = [this] { showField(); };
    link_.TypedText = [this] { return typedText(); };
    connect(this, &QLineEdit::textChanged, &link_, &FieldLink::textChangedByUser);
    connect(this, &QLineEdit::textEdited, &link_, &FieldLink::userChangedText);
}

void DBEdit::setMaxLength(int length) {
    // Kept apart from QLineEdit's own limit, which stays unset, so a longer value from the field
    // is never cut.
    maxLength_ = length;
}

int DBEdit::maxLength() const {
    return maxLength_;
}

void DBEdit::setEditMask(const QString& mask) {
    editMask_ = mask;
    // Showing the value again applies the new mask at once.
    link_.showValue();
}

const QString& DBEdit::editMask() const {
    return editMask_;
}

bool DBEdit::hasTypedText() const {
    return link_.hasTypedText();
}

void DBEdit::applyMask() {
    const Field* shown = field();
    // The mask set here wins, then the field's mask; with neither, the input mask is cleared.
    const QString mask = EditMask::toInputMask(!editMask_.isEmpty() ? editMask_
                                               : shown              ? shown->def().editMask
                                                                    : QString());
    if (inputMask() != mask)
        setInputMask(mask);
}

void DBEdit::showField() {
    applyMask();
    const Field* shown = field();
    // With the header's example, focused during edit state shows "1234,5", and otherwise
    // "1.234,5000"; with no field the text is emptied.
    const QString value = !shown ? QString() : focused_ && link_.editing() ? shown->editText() : shown->displayText();
    // The same text set again would lose the selection.
    if (value != text())
        setText(value);
}

QString DBEdit::typedText() const {
    // Under a mask the untouched text still holds literals such as "//". Returning empty for it
    // lets the link make the field null.
    return !inputMask().isEmpty() && onlyLiterals(text()) ? QString() : text();
}

int DBEdit::typingLimit() const {
    if (maxLength_ > 0)
        return maxLength_;
    const Field* shown = field();
    // The control's own limit comes first, then the size of a Text field, for example 30 for a
    // 30-character column. 0 means there is no limit.
    return shown && shown->type() == FieldType::Text ? shown->size() : 0;
}

bool DBEdit::acceptsCharacter(QChar character) const {
    const Field* shown = field();
    // Fields that are not numeric accept everything, and numeric fields always accept digits and
    // signs.
    if (!shown || !isNumeric(*shown) || character.isDigit() || character == QLatin1Char('+') ||
        character == QLatin1Char('-'))
        return true;
    const QLocale locale;
    if (shown->type() == FieldType::Integer)
        return false;
    // Decimal and Float also accept the first character of the default locale's decimal point and
    // group separator; Float alone also accepts 'e' or 'E' for an exponent.
    return character == locale.decimalPoint().at(0) || character == locale.groupSeparator().at(0) ||
           (shown->type() == FieldType::Float && (character == QLatin1Char('e') || character == QLatin1Char('E')));
}

bool DBEdit::exceedsLimit(const QKeyEvent* event) const {
    const int limit = typingLimit();
    // A mask fixes the length itself, so only unmasked text with a positive limit is checked.
    if (limit <= 0 || !inputMask().isEmpty())
        return false;
    const QString inserted = event->matches(QKeySequence::Paste) ? QApplication::clipboard()->text() : event->text();
    // Keys such as Backspace bring empty or non-printable text and are never refused for length.
    if (inserted.isEmpty() || !inserted.at(0).isPrint())
        return false;
    // Selected text is replaced, so it does not count. For example, 8 characters with 3 selected,
    // plus 2 inserted, gives 7, which fits a limit of 8.
    return text().size() - selectedText().size() + inserted.size() > limit;
}

bool DBEdit::wholeTextIsSelected() const {
    // A mask's blanks count: the selection is measured on the shown text.
    return hasSelectedText() && selectionLength() == displayText().size();
}

bool DBEdit::startEditing() {
    if (link_.editing())
        return true;
    // Read before the link starts editing, because starting shows the edit text again and drops
    // the selection.
    const bool wholeTextSelected = wholeTextIsSelected();
    if (!link_.startEditing())
        return false;
    if (wholeTextSelected)
        selectAll();
    return true;
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && field()) {
        // Esc throws away what was typed: the field's value comes back, fully selected.
        link_.showValue();
        selectAll();
        return;
    }
    if (!isReadOnly() && field() && TypingKeys::changesText(event)) {
        const QString typed = event->text();
        // When the link forbids changes, every key that changes text is refused. A single
        // printable character typed without Ctrl is also checked against the field type.
        const bool refused =
            !link_.canModify() || (typed.size() == 1 && typed.at(0).isPrint() &&
                                   !(event->modifiers() & Qt::ControlModifier) && !acceptsCharacter(typed.at(0)));
        if (refused || exceedsLimit(event)) {
            QApplication::beep();
            return;
        }
        // If the dataset cannot enter edit state, the key is dropped without a beep.
        if (!startEditing())
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusEntered() {
    // Set before showing the value, so that an editing dataset shows the edit text rather than the
    // display text.
    focused_ = true;
    const bool wholeTextSelected = wholeTextIsSelected();
    link_.showValue();
    if (wholeTextSelected)
        selectAll();
}

bool DBEdit::focusLeaving() {
    // A refused text keeps the focus here, fully selected; false tells the caller the focus must
    // stay.
    if (!link_.storeOnLeaving()) {
        selectAll();
        return false;
    }
    // Cleared only after the store succeeded, so the display text is shown from then on.
    focused_ = false;
    link_.showValue();
    return true;
}
