#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class ClientDataSet;
class DataSource;
class QToolButton;

// The ten record buttons over a dataset, in this order: first, prior, next, last, insert, delete, edit, post,
// cancel, refresh (object names "First" ... "Refresh"). First and prior are disabled at the beginning of the
// dataset, next and last at its end; insert, delete, edit and refresh act while it browses, post and cancel
// while it edits or inserts; nothing acts on a closed dataset, and only moves on a read-only one. Delete asks
// "Excluir registro?" first. Errors of the dataset are shown in the standard exception box. The buttons never
// take the focus; the navigator does (it is a tab stop): a mouse press on a button first moves the focus into
// it, so the control being left runs its exit rules while the record is still being edited, and a control that
// keeps the focus (its value was refused) keeps the press from acting. Without a focus policy taking clicks
// the navigator leaves the focus where it is.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    QToolButton* button(Button which) const;
    // What pressing the button does (nothing when it is disabled).
    void click(Button which);
    void setConfirmDelete(bool confirm);
    bool confirmDelete() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClientDataSet* dataSet() const;
    void updateButtons();
    void run(Button which, ClientDataSet& dataSet);

    QPointer<DataSource> source_;
    // Where the focus came from when it last came into the navigator.
    QPointer<QWidget> enteredFrom_;
    std::array<QToolButton*, 10> buttons_{};
    bool confirmDelete_ = true;
};
