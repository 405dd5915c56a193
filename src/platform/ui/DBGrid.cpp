/*
 * Keeps a table view and a dataset in step through a DataSetTableModel. The model's
 * activeRowChanged selects the row. A row the user chooses moves the dataset through goToRow, and
 * followingDataSet_ keeps the selecting done for the dataset from moving it back. A cell opens
 * only after the dataset enters edit state; editing_ remembers the cell, its text goes into the
 * field when the data source asks for the record, and the editor closes when the dataset stops
 * editing or the model resets. Keys reach handleKey from the grid and, through the event filter,
 * from the open editor as well.
 */
#include "platform/ui/DBGrid.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/DBGridDelegate.h"
#include "platform/ui/DataSetTableModel.h"
#include "platform/ui/SafeAction.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
const QString DeleteQuestion = QStringLiteral("Excluir registro?");

// Characters a field of that type is shown in, to fit a column that was given no width.
int displayCharacters(const Field& field) {
    switch (field.type()) {
    case FieldType::Text:
        return field.size() > 0 ? field.size() : 10;
    case FieldType::Decimal:
        return field.size() + 2;
    case FieldType::Float:
        return 15;
    case FieldType::Integer:
        return 11;
    case FieldType::Timestamp:
    case FieldType::Date:
        // A date or timestamp with a display format is as wide as the format string; for example
        // "dd/mm/yyyy hh:nn" gives 16.
        return field.def().displayFormat.isEmpty() ? 10 : int(field.def().displayFormat.size());
    case FieldType::Blob:
        return 10;
    }
    // Reached only for a type value outside the listed cases.
    return 10;
}

Qt::KeyboardModifiers withoutKeypad(const QKeyEvent* event) {
    // Keypad keys carry KeypadModifier; dropping it lets the keypad's Down or Delete match the
    // plain checks.
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool typesText(const QKeyEvent* event) {
    const QString text = event->text();
    // Printable text without Ctrl or Meta counts as typing, so shortcuts such as Ctrl+C do not.
    return !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}
} // namespace

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent), model_(new DataSetTableModel(this)), delegate_(new DBGridDelegate(OnDrawColumnCell, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers only decide which gestures reach edit(), which puts the dataset into edit
    // state before any cell opens.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // Tab moves the focus to the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setFixedWidth(16);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    updateRowHeight();
    connect(model_, &DataSetTableModel::activeRowChanged, this, &DBGrid::selectRow);
    connect(model_, &DataSetTableModel::columnsChanged, this, &DBGrid::sizeColumns);
    // The open editor is closed before the model resets, while editing_ still names its cell.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &DBGrid::closeOpenEditor);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::rowChosen);
}

void DBGrid::setDataSource(DataSource* source) {
    // Only this grid's connections to the old source are removed.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        // Before the dataset posts, the text of the open cell is written into the field.
        connect(source_, &DataSource::updateRecordRequested, this, &DBGrid::storeEditor);
        connect(source_, &DataSource::stateChanged, this, [this] {
            // Once the dataset stops editing, by post or cancel, the cell closes without storing
            // its text.
            if (ClientDataSet* open = dataSet(); !open || !open->isEditing())
                closeOpenEditor();
        });
    }
    model_->setDataSource(source);
}

DataSource* DBGrid::dataSource() const {
    return source_;
}

void DBGrid::setColumns(const QList<GridColumn>& columns) {
    model_->setColumns(columns);
    sizeColumns();
}

void DBGrid::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    model_->setReadOnly(readOnly);
    // A grid made read-only closes any open cell without storing its text.
    if (readOnly)
        closeOpenEditor();
}

bool DBGrid::isReadOnly() const {
    return readOnly_;
}

void DBGrid::setRowIndicator(bool shown) {
    verticalHeader()->setVisible(shown);
}

bool DBGrid::hasRowIndicator() const {
    return !verticalHeader()->isHidden();
}

DataSetTableModel* DBGrid::dataModel() const {
    return model_;
}

ClientDataSet* DBGrid::dataSet() const {
    return model_->dataSet();
}

QWidget* DBGrid::openEditor() const {
    // Only an editor that is open in EditingState over the remembered cell counts; otherwise the
    // result is null.
    return state() == QAbstractItemView::EditingState && editing_.isValid() ? indexWidget(editing_) : nullptr;
}

void DBGrid::updateRowHeight() {
    // The font height plus 6 pixels; for example, a 16-pixel font gives 22-pixel rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

// ---- columns

int DBGrid::fittedWidth(int column) const {
    const QFontMetrics metrics = fontMetrics();
    const Field* field = model_->fieldAt(column);
    const int characters = field ? displayCharacters(*field) : 10;
    const QString title = model_->headerData(column, Qt::Horizontal).toString();
    // The wider of N zero digits and the title, plus an 8-pixel margin. For example, 10 characters
    // at 7 pixels against a 50-pixel title give max(70, 50) + 8 = 78.
    return std::max(characters * metrics.horizontalAdvance(QLatin1Char('0')),
                    horizontalHeader()->fontMetrics().horizontalAdvance(title)) +
           8;
}

void DBGrid::sizeColumns() {
    const QList<GridColumn> columns = model_->shownColumns();
    for (int column = 0; column < columns.size(); ++column)
        horizontalHeader()->resizeSection(column, columns.at(column).width > 0 ? columns.at(column).width
                                                                               : fittedWidth(column));
}

// ---- the current row

void DBGrid::selectRow(int row) {
    // While this is set, rowChosen ignores the selection changes made here, so following the
    // dataset never moves it.
    QScopedValueRollback guard(followingDataSet_, true);
    // With no active row (-1) or no columns, nothing is selected.
    if (row < 0 || model_->columnCount() == 0) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
        return;
    }
    // Keeps the current column when the row changes, clamped to the last column.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    const QModelIndex target = model_->index(row, std::min(column, model_->columnCount() - 1));
    // Selecting is skipped when the current cell and its row selection are already right.
    if (currentIndex() != target || !selectionModel()->isRowSelected(row, {}))
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target);
}

void DBGrid::rowChosen(const QModelIndex& current) {
    // Ignores changes made by selectRow itself and a choice of the row that is already active.
    if (followingDataSet_ || !current.isValid() || current.row() == model_->activeRow())
        return;
    const int row = current.row();
    SafeHandler::run([this, row] { goToRow(row); });
    selectRow(model_->activeRow()); // where the dataset is now, also when it refused to move
}

void DBGrid::goToRow(int row) {
    ClientDataSet* open = dataSet();
    // Negative when the row has no record behind it, and then nothing moves.
    int record = model_->recordIndexAt(row);
    if (!open || record < 0)
        return;
    // The insert state and the record count are read before leaving edit state, so afterwards the
    // code can tell whether an inserted record was posted.
    const bool inserting = open->state() == DataSetState::Insert;
    const int before = open->recordCount();
    open->checkBrowseMode();
    // A posted insert now sits at the current position, before the chosen record or after it.
    if (inserting && open->recordCount() > before && record >= open->recNo() - 1)
        ++record;
    // recNo counts from 1, while record indexes count from 0.
    open->setRecNo(record + 1);
}

// ---- editing

bool DBGrid::opensEditor(const QModelIndex& index, EditTrigger trigger, const QEvent* event) const {
    // A read-only grid, an invalid cell or a cell that is already open never opens a new editor.
    if (readOnly_ || !index.isValid() || state() == QAbstractItemView::EditingState)
        return false;
    // AllEditTriggers is what a direct edit(index) call uses; any other trigger must be one of the
    // grid's set triggers.
    if (trigger != QAbstractItemView::AllEditTriggers && !(editTriggers() & trigger))
        return false;
    if (!(model_->flags(index) & Qt::ItemIsEditable))
        return false;
    if (trigger == QAbstractItemView::AnyKeyPressed) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Of the key presses, only Backspace and printable typing open a cell.
        return key && (key->key() == Qt::Key_Backspace || typesText(key));
    }
    return true;
}

bool DBGrid::startEditing() {
    ClientDataSet* open = dataSet();
    return open && SafeAction::edit(*open);
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Gestures that do not open an editor get the view's own handling.
    if (!opensEditor(index, trigger, event))
        return QTableView::edit(index, trigger, event);
    const int column = index.column();
    // Going into edit state may add the row being inserted (an empty dataset inserts).
    if (!startEditing() || model_->activeRow() < 0)
        return false;
    // Built from the active row after the dataset entered edit state, not from the index that was
    // passed in.
    const QModelIndex target = model_->index(model_->activeRow(), column);
    selectRow(target.row());
    if (!QTableView::edit(target, trigger, event))
        return false;
    editing_ = target;
    if (QWidget* editor = indexWidget(target))
        editor->installEventFilter(this); // after the delegate's filter, so it runs first
    return true;
}

void DBGrid::storeEditor() {
    auto* line = qobject_cast<QLineEdit*>(openEditor());
    // Nothing is written when no line editor is open or the user has not changed its text since
    // the last store.
    if (!line || !line->isModified())
        return;
    model_->writeCell(editing_, line->text());
    // Cleared so that a second request does not write the same text again.
    line->setModified(false);
}

bool DBGrid::storeEditorReporting() {
    return SafeAction::completed([this] { storeEditor(); });
}

void DBGrid::closeOpenEditor() {
    if (QWidget* editor = openEditor())
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The field refused the text: the cell stays open for correcting it, unless the user left the row.
    if (delegate_->takeRefusal(editor) && editing_.isValid() && editing_.row() == currentIndex().row()) {
        editor->setFocus();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void DBGrid::appendBelowLast() {
    ClientDataSet* open = dataSet();
    // The open cell is stored first; if that fails, no record is appended.
    if (!open || !storeEditorReporting())
        return;
    // An untouched new record stays the last one.
    if (open->state() == DataSetState::Insert && !open->modified())
        return;
    closeOpenEditor();
    SafeHandler::run([&] {
        model_->expectAppend();
        open->append();
    });
}

void DBGrid::cancelRecord() {
    if (QWidget* editor = openEditor())
        QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    if (ClientDataSet* open = dataSet())
        SafeHandler::run([open] { open->cancel(); });
}

void DBGrid::deleteRecord() {
    ClientDataSet* open = dataSet();
    // There is nothing to delete in a read-only grid or an empty dataset, unless a record is being
    // inserted.
    if (readOnly_ || !open || (open->isEmpty() && open->state() != DataSetState::Insert))
        return;
    // Nothing is deleted unless the user confirms the question.
    if (!MessageBoxes::current().confirmDefaultNo(DeleteQuestion))
        return;
    closeOpenEditor();
    SafeHandler::run([open] { open->deleteRecord(); });
}

// ---- keys and focus

bool DBGrid::handleKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = withoutKeypad(event);
    ClientDataSet* open = dataSet();
    // In a read-only grid, or one without a dataset, every key is left to the view.
    if (readOnly_ || !open)
        return false;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        deleteRecord();
        return true;
    }
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && open->isEditing()) {
        cancelRecord();
        return true;
    }
    // Down appends only from the last row; on any other row the view moves down as usual.
    if (event->key() == Qt::Key_Down && modifiers == Qt::NoModifier && model_->activeRow() == model_->rowCount() - 1) {
        appendBelowLast();
        return true;
    }
    return false;
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event))
        return;
    // Typing into an empty grid starts a record, as typing on a row edits it.
    if (!readOnly_ && dataSet() && model_->rowCount() == 0 && typesText(event)) {
        // The key is replayed into column 0's editor once the dataset has a row to edit.
        if (startEditing() && model_->activeRow() >= 0)
            edit(model_->index(model_->activeRow(), 0), AnyKeyPressed, event);
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event) {
    // Only events of the editor that is currently open are handled here, so its keys reach
    // handleKey too.
    if (watched->isWidgetType() && watched == openEditor()) {
        if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
            return true;
        // A modal box or a popup menu does not end the editing: the cell keeps its text.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
                // Delivered straight to the editor, skipping the remaining filters, the delegate's
                // among them, which would otherwise end the editing.
                static_cast<QObject*>(watched)->event(event);
                return true;
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool DBGrid::focusLeaving() {
    ClientDataSet* open = dataSet();
    // An insert left without changes is cancelled; leaving the grid always succeeds.
    if (!readOnly_ && open && open->state() == DataSetState::Insert && !open->modified())
        SafeHandler::run([open] { open->cancel(); });
    return true;
}

bool DBGrid::takesKey(int key) const {
    // While a cell is open the grid claims every key; otherwise only Esc, and only when it can
    // cancel an edit.
    if (openEditor())
        return true;
    ClientDataSet* open = dataSet();
    return key == Qt::Key_Escape && !readOnly_ && open && open->isEditing();
}

bool DBGrid::prepareKeyPress(QChar key) {
    // Enter first stores the open cell and returns false when that fails; every other key passes.
    return key != QLatin1Char('\r') || storeEditorReporting();
}
