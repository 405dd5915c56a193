#pragma once

#include "platform/ui/FieldControl.h"

#include <QPlainTextEdit>

// A multi-line plain-text box bound to a text or blob field. The field keeps line breaks as CR LF; the box
// shows them as line breaks. Typing (unless read-only), and any other change of the text (paste, drag and
// drop, the mouse's selection), puts a browsing dataset into edit state; the
// text goes into the field on leaving and before a post. Tab moves the focus on, as in the other fields.
class DBMemo : public QPlainTextEdit, public FieldControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    // The text as the field stores it: line breaks as CR LF.
    QString textForField() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showField();
};
