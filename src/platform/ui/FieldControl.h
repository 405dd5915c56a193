#pragma once

#include "platform/ui/DataControl.h"
#include "platform/ui/FieldLink.h"

class DataSource;
class Field;

// What every single-field data-aware control offers about its binding: the data source, the field's name,
// the bound field, and storing what was typed.
class FieldControl : public DataControl {
public:
    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    void setDataField(const QByteArray& fieldName);
    const QByteArray& dataField() const;
    // The bound field while its dataset is open, else nullptr.
    Field* field() const;
    // Stores the typed text in the field now, as a post does; throws what the field throws.
    void updateRecord();

    // Entering shows the field's value; leaving stores what was typed, and stays when the field refuses it.
    void focusEntered() override;
    bool focusLeaving() override;

protected:
    explicit FieldControl(QObject* control) : link_(control) {}

    FieldLink link_;
};
