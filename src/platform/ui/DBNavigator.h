#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class ClientDataSet;
class DataSource;
class QAbstractButton;
class QMouseEvent;
class QToolButton;
class QWindow;

// The ten record buttons over a dataset, in this order: first, prior, next, last, insert, delete, edit, post,
// cancel, refresh (object names "First" ... "Refresh"). First and prior are disabled at the beginning of the
// dataset, next and last at its end; insert, delete, edit and refresh act while it browses, post and cancel
// while it edits or inserts; nothing acts on a closed dataset, and only moves on a read-only one. Delete asks
// "Excluir registro?" first, "Não" being the default. Errors of the dataset are shown in the standard exception
// box. The buttons never take the focus; the navigator does (it is a tab stop): a press by the user, with the
// mouse or with the button's key, first moves the focus into it, so the control being left runs its exit rules
// while the record is still being edited. A rule that speaks to the user (a refused value, a question) or opens
// a panel (the window's Esc button changes) keeps the press from acting: the user goes on from what the rule
// showed. A rule that only moves the focus on does not. Cancel discards the edit without running any exit rule.
// Without a focus policy taking clicks the navigator leaves the focus where it is.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    QToolButton* button(Button which) const;
    // What pressing the button does (nothing when it is disabled), without moving the focus.
    void click(Button which);
    // A press by the user: the focus first, as described above. False when the press did not act.
    bool press(Button which);
    // The button a key stands for, if any (Insert, F2, F10, F9, Ctrl+Del, F5, PgUp, PgDn, Ctrl+Home, Ctrl+End).
    static std::optional<Button> buttonForKey(int key, Qt::KeyboardModifiers modifiers);
    // The key of a button as the user reads it ("F10").
    static QString keyName(Button which);
    void setConfirmDelete(bool confirm);
    bool confirmDelete() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // What a rule may change when the focus moves: whether the user was spoken to, and which button Esc presses.
    struct Snapshot {
        quint64 spoken = 0;
        QPointer<QAbstractButton> escapeButton;
    };

    ClientDataSet* dataSet() const;
    Snapshot snapshot() const;
    bool unchangedSince(const Snapshot& before) const;
    // True when the focus came into the navigator, or could be taken back, with nothing else happening.
    bool settledSince(const Snapshot& before);
    void updateButtons();
    void run(Button which, ClientDataSet& dataSet);
    // Moves the focus into the navigator; true when it arrived there with nothing else happening meanwhile.
    bool takeFocusQuietly();

    QPointer<DataSource> source_;
    // The window's press on a button, seen before the focus moves for it.
    void windowPressed(const QMouseEvent& press);
    void windowReleased();

    QPointer<QWindow> watchedWindow_;
    // Taken when the window saw a press on a button, or the focus came in by the mouse, until the button sees it.
    std::optional<Snapshot> pressedWith_;
    // The focus policy to give back once a press on Cancel has gone by without moving the focus.
    std::optional<Qt::FocusPolicy> cancelPolicy_;
    std::array<QToolButton*, 10> buttons_{};
    bool confirmDelete_ = true;
};
