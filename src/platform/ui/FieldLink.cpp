/*
 * A FieldLink is a child of its control and filters the control's Show events. It listens to the
 * data source for dataset, field and update-request signals. showValue calls the control's Show
 * callback under the showing_ flag, so text changes caused by showing are not taken for typing.
 * userChangedText sets typed_ and puts the dataset into edit state, and store writes TypedText
 * into the field. stale_ holds back a refresh while the control is hidden in a shown window, until
 * its Show event.
 */
#include "platform/ui/FieldLink.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Provider.h"
#include "platform/ui/SafeAction.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

// control_ is null when the parent is not a widget: no filter is installed and hiddenOnShownWindow
// stays false.
FieldLink::FieldLink(QObject* parent) : QObject(parent), control_(qobject_cast<QWidget*>(parent)) {
    if (control_)
        control_->installEventFilter(this);
}

// A control on a panel hidden behind another (the table over the main panel) is shown again when it appears:
// moving through the rows there refreshes only what the user sees.
bool FieldLink::hiddenOnShownWindow() const {
    // When the whole window is hidden the refresh goes ahead; only a hidden control in a visible
    // window is deferred.
    return control_ && control_->window()->isVisible() && !control_->isVisible();
}

bool FieldLink::eventFilter(QObject* watched, QEvent* event) {
    // A Show event refreshes only a control that missed a change while hidden.
    if (watched == control_ && event->type() == QEvent::Show && stale_)
        showValue();
    return QObject::eventFilter(watched, event);
}

void FieldLink::setDataSource(DataSource* source) {
    // Setting the same source again returns early, so its signals are never connected twice.
    if (source_ == source)
        return;
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataSetChanged, this, &FieldLink::showValue);
        connect(source_, &DataSource::fieldChanged, this, &FieldLink::fieldChanged);
        connect(source_, &DataSource::updateRecordRequested, this, &FieldLink::store);
    }
    showValue();
}

DataSource* FieldLink::dataSource() const {
    return source_;
}

void FieldLink::setFieldName(const QByteArray& name) {
    fieldName_ = name;
    showValue();
}

ClientDataSet* FieldLink::dataSet() const {
    ClientDataSet* dataSet = source_ ? source_->dataSet() : nullptr;
    // A dataset that is opening or inactive counts as none, so field(), editing() and canModify()
    // all report nothing to work on.
    return dataSet && !dataSet->isOpening() && dataSet->active() ? dataSet : nullptr;
}

Field* FieldLink::field() const {
    ClientDataSet* open = dataSet();
    return open && !fieldName_.isEmpty() ? open->findField(fieldName_) : nullptr;
}

bool FieldLink::editing() const {
    ClientDataSet* open = dataSet();
    return open && open->isEditing();
}

bool FieldLink::canModify() const {
    ClientDataSet* open = dataSet();
    // A dataset without a provider can be modified.
    return open && !(open->provider() && open->provider()->readOnly());
}

bool FieldLink::startEditing() {
    ClientDataSet* open = dataSet();
    // True when there is nothing to start: no open dataset, no field, or the dataset is already
    // editing.
    if (!open || !field() || open->isEditing())
        return true;
    return SafeAction::edit(*open);
}

void FieldLink::showValue() {
    // Set while userChangedText starts editing, so the refresh that edit state causes does not
    // overwrite the user's text.
    if (keepingText_)
        return;
    // A control holding typed text is refreshed even while hidden; stale_ is set only when nothing
    // was typed.
    stale_ = hiddenOnShownWindow() && !typed_;
    if (stale_)
        return;
    // The rollback restores showing_ even when Show throws.
    QScopedValueRollback guard(showing_, true);
    if (Show)
        Show();
    typed_ = false;
}

void FieldLink::textChangedByUser() {
    if (!showing_)
        typed_ = true;
}

void FieldLink::userChangedText() {
    if (showing_)
        return;
    typed_ = true;
    const ClientDataSet* open = dataSet();
    // Without an open dataset or a field, or while already editing, the change is only marked as
    // typed.
    if (!open || !field() || open->isEditing())
        return;
    // With a read-only provider the change is dropped: a beep, then the field's value is shown
    // again.
    if (!canModify()) {
        QApplication::beep();
        showValue();
        return;
    }
    bool started = false;
    {
        // Going into edit state shows the field's value again: the user's text stays instead.
        QScopedValueRollback keep(keepingText_, true);
        started = startEditing();
    }
    if (!started)
        showValue();
}

void FieldLink::fieldChanged(int fieldIndex) {
    // Only a change of the shown field repaints the control.
    if (Field* shown = field(); shown && shown->index() == fieldIndex)
        showValue();
}

void FieldLink::store() {
    Field* target = field();
    // Nothing is stored unless the user typed, the field exists, the dataset is editing and
    // TypedText is set.
    if (!typed_ || !target || !editing() || !TypedText)
        return;
    target->setAsString(TypedText());
    // typed_ is cleared only after setAsString returns; when it throws, the text stays marked and
    // the next store tries again.
    typed_ = false;
}

bool FieldLink::storeOnLeaving() {
    return SafeAction::completed([this] { store(); });
}
