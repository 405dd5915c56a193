#pragma once

#include "platform/ui/DataControl.h"
#include "platform/ui/GridColumn.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>

class ClientDataSet;
class DataSetTableModel;
class DataSource;
class DBGridDelegate;

// A grid over a dataset, one row per record, selecting whole rows. Its current row is the dataset's current
// record both ways: choosing a row moves the dataset there, and the dataset moving selects its row.
// Editable grids (the default) edit the current record's field in place: typing or F2 or a double click puts
// the dataset into edit state and opens the cell, the text goes into the field when the cell closes (Enter,
// Tab, another row, leaving the grid) or before a post; Down on the last row appends a record, Esc abandons
// the record being edited or inserted (cancel), Ctrl+Delete deletes the current record after a confirmation.
// Leaving the grid abandons a record inserted and left untouched. OnKeyDown and OnKeyPress of the grid's
// EventHooks see the keys first, also those typed into an open cell; Enter puts the open cell's text into the
// field before OnKeyPress sees it.
class DBGrid : public QTableView, public DataControl {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    // The columns, in order; an empty list (the default) shows every field, titled with its name.
    void setColumns(const QList<GridColumn>& columns);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // The narrow column on the left that marks the current record (hidden by default).
    void setRowIndicator(bool shown);
    bool hasRowIndicator() const;

    DataSetTableModel* dataModel() const;

    // Chooses the colours of every cell painted: row is the grid row (the record's index while the dataset
    // does not insert), selected whether it is the current row; background and text come in as the
    // standard colours.
    std::function<void(int row, bool selected, QColor& background, QColor& text)> OnDrawColumnCell;

    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusEntered() override {}
    bool focusLeaving() override;
    bool takesKey(int key) const override;
    bool prepareKeyPress(QChar key) override;

private:
    ClientDataSet* dataSet() const;
    QWidget* openEditor() const;
    bool opensEditor(const QModelIndex& index, EditTrigger trigger, const QEvent* event) const;
    bool startEditing();
    void storeEditor();
    bool storeEditorReporting();
    void closeOpenEditor();
    void selectRow(int row);
    void rowChosen(const QModelIndex& current);
    void goToRow(int row);
    void appendBelowLast();
    void cancelRecord();
    void deleteRecord();
    bool handleKey(const QKeyEvent* event);
    void sizeColumns();
    int fittedWidth(int column) const;
    void updateRowHeight();

    DataSetTableModel* model_;
    DBGridDelegate* delegate_;
    QPointer<DataSource> source_;
    QPersistentModelIndex editing_;
    bool readOnly_ = false;
    bool followingDataSet_ = false;
};
