#pragma once

#include "platform/ui/FieldControl.h"

#include <QLineEdit>

// A one-line edit bound to a field of a dataset. Unfocused, or while the dataset browses, it shows the
// field's display text ("1.234,5000"); focused while the dataset edits, its edit text ("1234,5"). Typing
// into it (unless it is read-only) puts a browsing dataset into edit state first, and so does any other change
// by the user (paste, drag and drop, the mouse's selection, the context menu). What was typed goes into
// the field when the focus leaves and when the dataset asks for it before a post; an empty text makes the
// field null. A text that the field refuses is reported and the focus stays. Text changed while the dataset
// browses (by code: the user cannot) is dropped on leaving, so the record stays as it is. Esc that no
// button takes brings back the field's value. Read-only and enabled are the line edit's own properties.
class DBEdit : public QLineEdit, public FieldControl {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    // At most this many characters can be typed; 0 (the default) takes the width of a text field. Unlike
    // QLineEdit's own limit it never cuts a longer value shown from the field.
    void setMaxLength(int length);
    int maxLength() const;
    // An entry mask in the suite's form ("!99/99/00;1;_"); empty (the default) takes the field's own mask.
    void setEditMask(const QString& mask);
    const QString& editMask() const;

    // True while the shown text differs from the field because it was changed here.
    bool hasTypedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusEntered() override;
    bool focusLeaving() override;

private:
    void showField();
    void applyMask();
    QString typedText() const;
    int typingLimit() const;
    bool acceptsCharacter(QChar character) const;
    bool exceedsLimit(const QKeyEvent* event) const;
    bool startEditing();
    bool wholeTextIsSelected() const;

    int maxLength_ = 0;
    QString editMask_;
    bool focused_ = false;
};
