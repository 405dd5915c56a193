/*
 * Every FieldControl method forwards to its FieldLink, which holds the binding and the typed-text
 * state.
 */
#include "platform/ui/FieldControl.h"

void FieldControl::setDataSource(DataSource* source) {
    link_.setDataSource(source);
}

DataSource* FieldControl::dataSource() const {
    return link_.dataSource();
}

void FieldControl::setDataField(const QByteArray& fieldName) {
    link_.setFieldName(fieldName);
}

const QByteArray& FieldControl::dataField() const {
    return link_.fieldName();
}

Field* FieldControl::field() const {
    return link_.field();
}

void FieldControl::updateRecord() {
    // Stores only when the link has typed text and the dataset is editing; otherwise nothing
    // happens.
    link_.store();
}

void FieldControl::focusEntered() {
    link_.showValue();
}

bool FieldControl::focusLeaving() {
    // False keeps the focus on the control after the field refused the text.
    return link_.storeOnLeaving();
}
