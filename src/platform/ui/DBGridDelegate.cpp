/*
 * Paints grid cells in colours a per-row hook may change, and edits them in a frameless line edit.
 * paint picks the palette's highlight or base colours for the cell's state, passes them to the
 * hook, fills the cell and lets the style draw the item without its own selection marks.
 * setEditorData loads the edit text and clears the modified flag, so setModelData writes only text
 * the user changed. A write the model refuses is remembered by editor, and takeRefusal reports it
 * once.
 */
#include "platform/ui/DBGridDelegate.h"

#include "platform/db/Field.h"
#include "platform/ui/DataSetTableModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

DBGridDelegate::DBGridDelegate(const CellColours& colours, QObject* parent)
    : QStyledItemDelegate(parent), colours_(colours) {}

void DBGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const bool selected = cell.state & QStyle::State_Selected;
    // A disabled cell uses disabled colours whatever its activity; an enabled cell of a window
    // that is not active uses the inactive ones.
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    QColor background = cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    QColor text = cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (colours_) {
        try {
            colours_(index.row(), selected, background, text);
        } catch (const std::exception&) {
            // A box cannot be shown in the middle of painting: the cell keeps the standard colours.
        }
    }
    // The background is filled here and the item's own brush cleared, so the style does not paint
    // over the colour the hook chose.
    painter->fillRect(cell.rect, background);
    // The whole row shows the selection: no cell of it is marked apart.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    cell.backgroundBrush = Qt::NoBrush;
    // With Selected cleared the style draws the text in the Text role, so setting that role is
    // what makes the hook's text colour show.
    cell.palette.setColor(QPalette::Text, text);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

QWidget* DBGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Only a Text field of a DataSetTableModel limits the length; any other model or field type
    // leaves it unlimited.
    if (auto* model = qobject_cast<const DataSetTableModel*>(index.model()))
        if (const Field* field = model->fieldAt(index.column()); field && field->type() == FieldType::Text)
            editor->setMaxLength(field->size());
    return editor;
}

void DBGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Setting the same text again would move the cursor and drop the selection.
    if (line->text() != text)
        line->setText(text);
    line->setModified(false);
}

void DBGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    // An editor the user did not change never writes, so opening and closing it leaves the field
    // untouched.
    if (!line->isModified())
        return;
    // A refused editor is held in a QPointer, so it reads as null once that editor is destroyed.
    if (model->setData(index, line->text(), Qt::EditRole))
        line->setModified(false);
    else
        refusedEditor_ = editor;
}

bool DBGridDelegate::takeRefusal(QWidget* editor) {
    // The refusal is cleared on the first matching call, so a second call for the same editor
    // returns false.
    if (!editor || refusedEditor_ != editor)
        return false;
    refusedEditor_ = nullptr;
    return true;
}
