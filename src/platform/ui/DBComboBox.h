#pragma once

#include "platform/ui/FieldControl.h"

#include <QComboBox>

// An editable combo box bound to a text field: the list items are set by code (clear, addItem) and never
// change the shown value; typing, choosing an item or any other change of the text by the user (paste, drag
// and drop, the context menu) puts a browsing dataset into edit state first, and the
// text goes into the field as a data-aware edit's does (on leaving, and before a post).
class DBComboBox : public QComboBox, public FieldControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusLeaving() override;

private:
    void showField();
    void itemChosen(int index);
    bool changesItem(const QKeyEvent* event) const;
};
