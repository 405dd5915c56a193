#pragma once

#include "platform/ui/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class ClientDataSet;
class DataSource;
class Field;

// A table model over a client dataset: one row per record, read on demand from the dataset's rows (nothing is
// copied), plus the row being inserted while the dataset inserts. The active row is the dataset's current
// record, or the record being edited or inserted. The model is reset only when the dataset, its row count or
// the shown fields change; otherwise a change repaints the rows.
class DataSetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetTableModel(QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    // The bound dataset while it is open, else nullptr.
    ClientDataSet* dataSet() const;

    // Columns to show; an empty list shows every field of the dataset in order, titled with its name.
    void setColumns(const QList<GridColumn>& columns);
    // The shown columns (every field's when none were given).
    QList<GridColumn> shownColumns() const;
    Field* fieldAt(int column) const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // The row of the dataset's current record (or of the one being inserted); -1 without one.
    int activeRow() const;
    // The dataset's index of the record shown in a row; -1 for the row being inserted.
    int recordIndexAt(int row) const;
    // The row of the record being inserted; -1 unless inserting.
    int insertRow() const { return shape_.insertRow; }
    // The next insert is an append: its row shows at the end.
    void expectAppend() { appendExpected_ = true; }

    // Stores text in the active row's field, putting a browsing dataset into edit state first; throws what
    // the dataset throws.
    void writeCell(const QModelIndex& index, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // After every change of the dataset: the row the grid must select.
    void activeRowChanged(int row);
    // The shown fields changed: the grid sizes its columns again.
    void columnsChanged();

private:
    // What decides between repainting and resetting.
    struct Shape {
        ClientDataSet* dataSet = nullptr;
        int rows = 0;
        int insertRow = -1;
        QList<QByteArray> fields;
        bool operator==(const Shape&) const = default;
    };

    void dataSetChanged();
    void fieldChanged(int fieldIndex);
    Shape currentShape();
    QString textAt(int row, int column, bool forEditing) const;
    QString titleOf(int column) const;

    QPointer<DataSource> source_;
    QList<GridColumn> columns_;
    Shape shape_;
    int shownActiveRow_ = -1;
    bool readOnly_ = false;
    bool appendExpected_ = false;
};
