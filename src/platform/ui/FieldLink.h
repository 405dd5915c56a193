#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class ClientDataSet;
class DataSource;
class Field;
class QWidget;

// What a single-field control shares with its field: it shows the value again whenever the row, the state or
// the value changes, remembers whether the user changed the shown text, and hands that text to the field
// before a post or when the focus leaves.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    void setFieldName(const QByteArray& name);
    const QByteArray& fieldName() const { return fieldName_; }

    // The bound dataset while it is open, else nullptr.
    ClientDataSet* dataSet() const;
    // The bound field while its dataset is open, else nullptr.
    Field* field() const;
    bool editing() const;
    // False for a dataset whose provider is read only.
    bool canModify() const;

    // Puts a browsing dataset into edit state, as typing does; false (after telling the user why) when it
    // did not go into edit.
    bool startEditing();

    // The control shows the field's value (Show), and tells the link when the user changed it.
    std::function<void()> Show;
    // The text to store, as the control holds it.
    std::function<QString()> TypedText;
    void showValue();
    // The shown text changed other than by showing the field's value.
    void textChangedByUser();
    // The user changed the shown text by whatever means (keys, paste, drag and drop, the mouse's selection, a
    // menu): a browsing dataset goes into edit state and the change is kept, as typing does. When the dataset
    // cannot go into edit state the field's value is shown again.
    void userChangedText();
    bool hasTypedText() const { return typed_; }

    // Stores the typed text in the field while the dataset is editing; throws what the field throws.
    void store();
    // The same on leaving the control: an error is shown and false returned, so that the focus stays.
    bool storeOnLeaving();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fieldChanged(int fieldIndex);
    bool hiddenOnShownWindow() const;

    QPointer<DataSource> source_;
    QByteArray fieldName_;
    bool typed_ = false;
    bool showing_ = false;
    bool keepingText_ = false;
    QWidget* control_;
    bool stale_ = false; // a value not shown while the control was hidden
};
