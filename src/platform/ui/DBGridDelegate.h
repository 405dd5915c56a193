#pragma once

#include <QColor>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

// Paints a data-aware grid's cells in the colours its colour hook chooses, and edits a cell in a line edit
// whose text goes into the field only when the user changed it.
class DBGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using CellColours = std::function<void(int row, bool selected, QColor& background, QColor& text)>;

    DBGridDelegate(const CellColours& colours, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // True (once) when the field refused what this editor held.
    bool takeRefusal(QWidget* editor);

private:
    const CellColours& colours_;
    mutable QPointer<QWidget> refusedEditor_;
};
