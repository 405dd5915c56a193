/*
 * Binds an editable combo box to a field through the FieldLink it shares with the other data-aware
 * controls. The link calls Show to put the field's text in and TypedText to read back what the
 * user typed. Keys that change the text or the item, and choosing an item from the list, first ask
 * the link to put the dataset into edit state; a change the link forbids beeps or is dropped. Any
 * change to the item model shows the field again, so that rebuilding the list never replaces the
 * value.
 */
#include "platform/ui/DBComboBox.h"

#include "platform/db/Field.h"
#include "platform/ui/TypingKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), FieldControl(this) {
    setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    link_.Show = [this] { showField(); };
    link_.TypedText = [this] { return currentText(); };
    connect(this, &QComboBox::editTextChanged, &link_, &FieldLink::textChangedByUser);
    // textEdited fires only for the user's changes, which tells them apart from showField's own
    // setEditText.
    connect(lineEdit(), &QLineEdit::textEdited, &link_, &FieldLink::userChangedText);
    connect(this, &QComboBox::activated, this, &DBComboBox::itemChosen);
    // The combo box moves its current item when the list changes; the shown value stays the field's.
    connect(model(), &QAbstractItemModel::rowsInserted, &link_, &FieldLink::showValue);
    connect(model(), &QAbstractItemModel::rowsRemoved, &link_, &FieldLink::showValue);
    connect(model(), &QAbstractItemModel::modelReset, &link_, &FieldLink::showValue);
}

void DBComboBox::showField() {
    const Field* shown = field();
    const QString value = shown ? shown->displayText() : QString();
    // findText returns -1 when no item matches, which clears the current item; the text is then
    // set directly. For example, a value that is not in the list is still shown.
    setCurrentIndex(findText(value));
    if (currentText() != value)
        setEditText(value);
}

void DBComboBox::itemChosen(int index) {
    // With no field there is nothing to edit; if the dataset is already editing, the combo box's
    // own choice is enough.
    if (!field() || link_.editing())
        return;
    // Going into edit state shows the field's value again: the chosen item is put back afterwards.
    const QString chosen = itemText(index);
    if (!link_.canModify() || !link_.startEditing())
        return;
    setCurrentIndex(index);
    setEditText(chosen);
}

bool DBComboBox::changesItem(const QKeyEvent* event) const {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Alt+Up and Alt+Down are the combo box's popup keys, so they do not count as changing the
        // item.
        return !(event->modifiers() & Qt::AltModifier);
    default:
        return false;
    }
}

void DBComboBox::keyPressEvent(QKeyEvent* event) {
    if (field() && (TypingKeys::changesText(event) || changesItem(event))) {
        if (!link_.canModify()) {
            QApplication::beep();
            return;
        }
        if (!link_.editing()) {
            // This is read before startEditing, which shows the value again and loses the
            // selection. A text that was wholly selected is selected again, so the key replaces
            // it.
            const bool wholeTextSelected = lineEdit()->selectedText() == currentText();
            if (!link_.startEditing())
                return;
            if (wholeTextSelected)
                lineEdit()->selectAll();
        }
    }
    QComboBox::keyPressEvent(event);
}

void DBComboBox::wheelEvent(QWheelEvent* event) {
    // The wheel would change the value without the dataset in edit state.
    if (field() && !link_.editing())
        return;
    // Outside a field, or while editing, the wheel keeps its normal behaviour.
    QComboBox::wheelEvent(event);
}

bool DBComboBox::focusLeaving() {
    // When the link refuses the typed text, the focus stays here with the whole text selected for
    // correction; returning false tells the caller the focus must not move.
    if (!link_.storeOnLeaving()) {
        lineEdit()->selectAll();
        return false;
    }
    // After a successful store, the field's own formatting of the value is shown.
    link_.showValue();
    return true;
}
