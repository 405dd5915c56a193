#pragma once

#include "platform/ui/DataControl.h"
#include "platform/ui/FieldLink.h"

#include <QComboBox>

class DataSource;
class Field;

// An editable combo box bound to a text field: the list items are set by code (clear, addItem) and never
// change the shown value; typing, choosing an item or any other change of the text by the user (paste, drag
// and drop, the context menu) puts a browsing dataset into edit state first, and the
// text goes into the field as a data-aware edit's does (on leaving, and before a post).
class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    void setDataField(const QByteArray& fieldName);
    const QByteArray& dataField() const;
    Field* field() const;

    // Stores the typed text in the field now, as a post does; throws what the field throws.
    void updateRecord();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusEntered() override;
    bool focusLeaving() override;

private:
    void showField();
    void itemChosen(int index);
    bool changesItem(const QKeyEvent* event) const;

    FieldLink link_;
};
