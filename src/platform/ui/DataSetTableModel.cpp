/*
 * Shows the active dataset of a DataSource as a table: columns are the configured GridColumn field
 * names, or every field when none are set; rows are the records, plus one while a record is being
 * inserted. A cached Shape of dataset, row count, insert row and field names is rebuilt on each
 * dataSetChanged; a different shape resets the model, an equal one repaints every cell. Cell text
 * comes from the field's edit buffer for the active row while editing and from stored records
 * otherwise. setData writes only to the active row, putting a browsing dataset into edit first;
 * the vertical header marks the active row by state.
 */
#include "platform/ui/DataSetTableModel.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/SafeAction.h"

#include <algorithm>

namespace {
// Decimal, Float and Integer fields are right-aligned in data().
bool isNumeric(const Field& field) {
    return field.type() == FieldType::Decimal || field.type() == FieldType::Float || field.type() == FieldType::Integer;
}

// The marks of the row indicator: current record, record being edited, record being inserted.
QString indicatorFor(DataSetState state) {
    // Edit gets "I", Insert gets "*", and any other state the current-record arrow.
    switch (state) {
    case DataSetState::Edit:
        return QStringLiteral("I");
    case DataSetState::Insert:
        return QStringLiteral("*");
    default:
        return QStringLiteral("\u25B6");
    }
}
} // namespace

DataSetTableModel::DataSetTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetTableModel::setDataSource(DataSource* source) {
    // Setting the same source again does nothing, so it causes no reset.
    if (source_ == source)
        return;
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataSetChanged, this, &DataSetTableModel::dataSetChanged);
        connect(source_, &DataSource::fieldChanged, this, &DataSetTableModel::fieldChanged);
    }
    dataSetChanged();
}

DataSource* DataSetTableModel::dataSource() const {
    return source_;
}

ClientDataSet* DataSetTableModel::dataSet() const {
    ClientDataSet* dataSet = source_ ? source_->dataSet() : nullptr;
    return dataSet && !dataSet->isOpening() && dataSet->active() ? dataSet : nullptr;
}

void DataSetTableModel::setColumns(const QList<GridColumn>& columns) {
    columns_ = columns;
    // Columns change the shape's field list, so dataSetChanged resets the model for them.
    dataSetChanged();
}

QList<GridColumn> DataSetTableModel::shownColumns() const {
    QList<GridColumn> shown;
    // The shown list follows the shape's fields, not columns_; a column with no configured entry
    // gets width 0.
    for (int column = 0; column < shape_.fields.size(); ++column) {
        const int width = column < columns_.size() ? columns_.at(column).width : 0;
        shown.append({shape_.fields.at(column), titleOf(column), width});
    }
    return shown;
}

Field* DataSetTableModel::fieldAt(int column) const {
    ClientDataSet* open = dataSet();
    if (!open || column < 0 || column >= shape_.fields.size())
        return nullptr;
    return open->findField(shape_.fields.at(column));
}

void DataSetTableModel::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
}

int DataSetTableModel::activeRow() const {
    ClientDataSet* open = dataSet();
    if (!open)
        return -1;
    // recNo is 1-based: record 3 is row 2. While inserting, the stored insert row is active
    // instead.
    if (open->state() == DataSetState::Insert)
        return shape_.insertRow;
    return open->recNo() - 1;
}

int DataSetTableModel::recordIndexAt(int row) const {
    // Rows after the insert row shift by one: with insertRow 2, rows 0 and 1 are records 0 and 1,
    // row 2 is the new record (-1), and row 3 is record 2.
    if (shape_.insertRow < 0 || row < shape_.insertRow)
        return row;
    return row == shape_.insertRow ? -1 : row - 1;
}

DataSetTableModel::Shape DataSetTableModel::currentShape() {
    Shape shape;
    ClientDataSet* open = dataSet();
    if (!open)
        return shape;
    shape.dataSet = open;
    shape.rows = open->recordCount();
    if (open->state() == DataSetState::Insert) {
        // Where the new record will be stored: at the end for an append, else before the current record.
        shape.insertRow = shape_.insertRow >= 0 && shape_.dataSet == open ? shape_.insertRow
                          : appendExpected_                               ? open->recordCount()
                                                                          : std::max(open->recNo() - 1, 0);
        // The clamp keeps the row between 0 and recordCount, the position right after the last
        // record.
        shape.insertRow = std::clamp(shape.insertRow, 0, open->recordCount());
        ++shape.rows;
    }
    // Without configured columns every field of the dataset is a column, in field order.
    if (columns_.isEmpty()) {
        for (int index = 0; index < open->fieldCount(); ++index)
            shape.fields.append(open->field(index).fieldName());
    } else {
        for (const GridColumn& column : columns_)
            shape.fields.append(column.fieldName);
    }
    return shape;
}

void DataSetTableModel::dataSetChanged() {
    const Shape shape = currentShape();
    // appendExpected_ steers only the first shape built after it was set; later ones keep the
    // stored insert row.
    appendExpected_ = false;
    const bool fieldsChanged = shape.fields != shape_.fields;
    if (!(shape == shape_)) {
        beginResetModel();
        shape_ = shape;
        shownActiveRow_ = -1;
        endResetModel();
    } else if (shape_.rows > 0 && !shape_.fields.isEmpty()) {
        // The guard skips the repaint when there are no rows or columns, where index(0, 0) would
        // be invalid.
        emit dataChanged(index(0, 0), index(shape_.rows - 1, int(shape_.fields.size()) - 1));
    }
    const int active = activeRow();
    // Both the old and the new active row repaint their header, so the mark moves.
    for (const int row : {shownActiveRow_, active})
        if (row >= 0 && row < shape_.rows)
            emit headerDataChanged(Qt::Vertical, row, row);
    shownActiveRow_ = active;
    if (fieldsChanged)
        emit columnsChanged();
    emit activeRowChanged(active);
}

void DataSetTableModel::fieldChanged(int fieldIndex) {
    // Only the active row's fields change alone, so only its cells repaint; a field shown in
    // several columns repaints each of them.
    const int row = activeRow();
    if (row < 0 || row >= shape_.rows)
        return;
    for (int column = 0; column < shape_.fields.size(); ++column)
        if (const Field* field = fieldAt(column); field && field->index() == fieldIndex)
            emit dataChanged(index(row, column), index(row, column));
}

QString DataSetTableModel::textAt(int row, int column, bool forEditing) const {
    const Field* field = fieldAt(column);
    ClientDataSet* open = dataSet();
    // A non-null field means the dataset is open, so open is not null past this check.
    if (!field || row < 0 || row >= shape_.rows)
        return {};
    // The active row of an editing dataset is its edit buffer, which the field reads.
    if (open->isEditing() && row == activeRow())
        return forEditing ? field->editText() : field->displayText();
    const int record = recordIndexAt(row);
    // A row past the stored records, or the insert row, shows empty text.
    return record >= 0 && record < open->recordCount() ? field->displayTextAt(record) : QString();
}

QString DataSetTableModel::titleOf(int column) const {
    if (column < columns_.size() && !columns_.at(column).title.isEmpty())
        return columns_.at(column).title;
    // value gives an empty name for a column beyond the fields, so its title is empty.
    return QString::fromLatin1(shape_.fields.value(column));
}

int DataSetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shape_.rows;
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shape_.fields.size());
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return textAt(index.row(), index.column(), false);
    case Qt::EditRole:
        // Only the active row edits in the field's edit form; other rows give their display text.
        return textAt(index.row(), index.column(), index.row() == activeRow());
    case Qt::TextAlignmentRole:
        if (const Field* field = fieldAt(index.column()); field && isNumeric(*field))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return titleOf(section);
    ClientDataSet* open = dataSet();
    return open && section == activeRow() ? indicatorFor(open->state()) : QString();
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A column whose field the dataset does not hold is never editable.
    if (!readOnly_ && fieldAt(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

void DataSetTableModel::writeCell(const QModelIndex& index, const QString& text) {
    ClientDataSet* open = dataSet();
    Field* field = fieldAt(index.column());
    // A write to any row but the active one is dropped.
    if (!open || !field || index.row() != activeRow())
        return;
    if (!open->isEditing())
        open->edit();
    field->setAsString(text);
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || readOnly_)
        return false;
    // A false result is what the delegate keeps as a refusal for its editor.
    return SafeAction::completed([&] { writeCell(index, value.toString()); });
}
