#pragma once

#include "platform/ui/DataControl.h"
#include "platform/ui/FieldLink.h"

#include <QPlainTextEdit>

class DataSource;
class Field;

// A multi-line plain-text box bound to a text or blob field. The field keeps line breaks as CR LF; the box
// shows them as line breaks. Typing (unless read-only), and any other change of the text (paste, drag and
// drop, the mouse's selection), puts a browsing dataset into edit state; the
// text goes into the field on leaving and before a post. Tab moves the focus on, as in the other fields.
class DBMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    void setDataField(const QByteArray& fieldName);
    const QByteArray& dataField() const;
    Field* field() const;

    // The text as the field stores it: line breaks as CR LF.
    QString textForField() const;
    // Stores the typed text in the field now, as a post does; throws what the field throws.
    void updateRecord();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusEntered() override;
    bool focusLeaving() override;

private:
    void showField();

    FieldLink link_;
};
