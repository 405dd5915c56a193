/*
 * Builds a row of ten tool buttons over a DataSource's dataset and routes every press through
 * click, which confirms a delete, runs the dataset action under SafeHandler and refreshes which
 * buttons are enabled. The focus part works in two steps: a filter on the top-level QWindow sees a
 * left press on an enabled button first and takes a Snapshot of what a rule may change; the same
 * filter on the button then compares against it and swallows the press when the focus move spoke
 * to the user or changed the Esc button. A press on Cancel drops the focus policy until release so
 * no exit rule runs. press does the same for keys through takeFocusQuietly.
 */
#include "platform/ui/DBNavigator.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Provider.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DialogRoles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {
// name is the button's object name; each entry sits at the index of its Button value.
struct ButtonLook {
    const char* name;
    QString glyph;
    QString hint;
};

// modifiers must match exactly, after the keypad flag is removed.
struct ButtonKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// In button order. None of them is a key the fields type with, nor Esc or Enter.
const std::array<ButtonKey, 10>& keys() {
    // Entry i belongs to Button(i); keyName and buttonForKey both index this array by that value.
    static const std::array<ButtonKey, 10> all{{
        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PgDn"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_Insert, Qt::NoModifier, "Insert"},
        {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Del"},
        {Qt::Key_F2, Qt::NoModifier, "F2"},
        {Qt::Key_F10, Qt::NoModifier, "F10"},
        {Qt::Key_F9, Qt::NoModifier, "F9"},
        {Qt::Key_F5, Qt::NoModifier, "F5"},
    }};
    return all;
}

const std::array<ButtonLook, 10>& looks() {
    // Entry i belongs to Button(i), as in keys().
    static const std::array<ButtonLook, 10> all{{
        {"First", QStringLiteral("|\u25C0"), QStringLiteral("Primeiro registro")},
        {"Prior", QStringLiteral("\u25C0"), QStringLiteral("Registro anterior")},
        {"Next", QStringLiteral("\u25B6"), QStringLiteral("Próximo registro")},
        {"Last", QStringLiteral("\u25B6|"), QStringLiteral("Último registro")},
        {"Insert", QStringLiteral("+"), QStringLiteral("Inserir registro")},
        {"Delete", QStringLiteral("\u2212"), QStringLiteral("Excluir registro")},
        {"Edit", QStringLiteral("\u25B2"), QStringLiteral("Editar registro")},
        {"Post", QStringLiteral("\u2714"), QStringLiteral("Gravar alterações")},
        {"Cancel", QStringLiteral("\u2716"), QStringLiteral("Cancelar alterações")},
        {"Refresh", QStringLiteral("\u21BB"), QStringLiteral("Atualizar dados")},
    }};
    return all;
}

const QString DeleteQuestion = QStringLiteral("Excluir registro?");
} // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buttons_, keys() and looks() all hold ten entries, one per Button value.
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        auto* button = new QToolButton(this);
        ControlStyle::nameWidget(button, looks()[index].name);
        button->setText(looks()[index].glyph);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(looks()[index].hint, keyName(Button(index))));
        // Buttons never take the focus; a press gives it to the navigator instead, which has
        // StrongFocus.
        button->setFocusPolicy(Qt::NoFocus);
        // The navigator sees each button's presses before the button does, so eventFilter can
        // swallow one.
        button->installEventFilter(this);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const auto which = Button(index);
        connect(button, &QToolButton::clicked, this, [this, which] { click(which); });
        layout->addWidget(button);
        buttons_[index] = button;
    }
    // With no source yet dataSet() is null, so every button starts disabled.
    updateButtons();
}

void DBNavigator::setDataSource(DataSource* source) {
    // The old source's signals are cut so only the current source updates the buttons.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataSetChanged, this, &DBNavigator::updateButtons);
        connect(source_, &DataSource::stateChanged, this, &DBNavigator::updateButtons);
    }
    updateButtons();
}

// A mouse press gives the navigator the focus before the button sees it, so the control being left runs its exit
// rules first. The window's own copy of the press comes before that: the navigator notes there what a rule may
// change, and keeps a press on Cancel from moving the focus at all.
bool DBNavigator::eventFilter(QObject* watched, QEvent* event) {
    // The window's events are only watched, never consumed.
    if (watched == watchedWindow_) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            windowPressed(*static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::MouseButtonRelease)
            windowReleased();
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    // A pending cancelPolicy_ means this is the press on Cancel: the policy is given back and the
    // press acts with no check, since the focus did not move.
    if (cancelPolicy_) {
        setFocusPolicy(*std::exchange(cancelPolicy_, std::nullopt));
        return false;
    }
    const auto* press = static_cast<QMouseEvent*>(event);
    const auto* pressed = qobject_cast<QToolButton*>(watched);
    // The snapshot is used by this press only; clearing it keeps a later press from reusing it.
    const std::optional<Snapshot> before = std::exchange(pressedWith_, std::nullopt);
    if (press->button() != Qt::LeftButton || !pressed || !pressed->isEnabled() || !(focusPolicy() & Qt::ClickFocus))
        return false;
    // With a snapshot the press is swallowed unless nothing changed and the focus is back in the
    // navigator; without one it is swallowed unless the navigator already has the focus.
    return before ? !settledSince(*before) : window()->focusWidget() != this;
}

void DBNavigator::windowPressed(const QMouseEvent& press) {
    // Any earlier snapshot is dropped first, so a press off the buttons leaves none behind.
    pressedWith_.reset();
    if (press.button() != Qt::LeftButton || !(focusPolicy() & Qt::ClickFocus))
        return;
    const QPoint at = press.globalPosition().toPoint();
    // The global press point is mapped into each button, so only a visible, enabled button under
    // the cursor counts.
    const auto hit = std::find_if(buttons_.begin(), buttons_.end(), [at](const QToolButton* button) {
        return button->isVisible() && button->isEnabled() && button->rect().contains(button->mapFromGlobal(at));
    });
    if (hit == buttons_.end())
        return;
    pressedWith_ = snapshot();
    // Cancel alone removes the navigator's focus policy, so this press moves no focus and runs no
    // exit rule.
    if (*hit == button(Button::Cancel)) {
        cancelPolicy_ = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
    }
}

// A press that reaches the button without passing through the window first (a synthesised one) still brings the
// focus in by the mouse: what a rule may change is noted here, before the control being left runs its rules.
void DBNavigator::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::MouseFocusReason)
        pressedWith_ = snapshot();
    QWidget::focusInEvent(event);
}

// Whatever the press reached, it is over.
void DBNavigator::windowReleased() {
    pressedWith_.reset();
    if (cancelPolicy_)
        setFocusPolicy(*std::exchange(cancelPolicy_, std::nullopt));
}

void DBNavigator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window handle exists only once the window is shown, and the filter moves to a new handle
    // when the navigator ends up in another window.
    QWindow* handle = window()->windowHandle();
    if (!handle || handle == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    handle->installEventFilter(this);
    watchedWindow_ = handle;
}

DBNavigator::Snapshot DBNavigator::snapshot() const {
    const DialogRoles* roles = DialogRoles::find(window());
    // A window without DialogRoles records a null Esc button, so only the spoken count is compared
    // there.
    return {MessageBoxes::spokenCount(), roles ? roles->cancelButton() : nullptr};
}

bool DBNavigator::unchangedSince(const Snapshot& before) const {
    const Snapshot now = snapshot();
    return now.spoken == before.spoken && now.escapeButton == before.escapeButton;
}

bool DBNavigator::takeFocusQuietly() {
    if (window()->focusWidget() == this)
        return true;
    const Snapshot before = snapshot();
    // setFocus delivers the focus change at once, so the exit rules of the control being left have
    // run when settledSince checks.
    setFocus(Qt::OtherFocusReason);
    return settledSince(before);
}

// A rule that only moved the focus on (a lot found in stock goes on to the next field) leaves the press to
// act: the navigator takes the focus back from there.
bool DBNavigator::settledSince(const Snapshot& before) {
    if (!unchangedSince(before))
        return false;
    // The second setFocus runs the rules of the control the first one moved to, which is why
    // unchangedSince is checked again after it.
    if (window()->focusWidget() != this)
        setFocus(Qt::OtherFocusReason);
    return window()->focusWidget() == this && unchangedSince(before);
}

bool DBNavigator::press(Button which) {
    // A closed dataset, a disabled button or a hidden navigator makes the press fail without
    // touching the focus.
    if (!dataSet() || !button(which)->isEnabled() || !isVisible())
        return false;
    if (which == Button::Cancel) {
        // Cancel acts before the focus moves, so the edit is discarded before the control being
        // left can run its exit rules on it.
        click(which);
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Without click focus the press acts at once and the focus stays where it is.
    if ((focusPolicy() & Qt::ClickFocus) && !takeFocusQuietly())
        return false;
    click(which);
    return true;
}

std::optional<DBNavigator::Button> DBNavigator::buttonForKey(int key, Qt::KeyboardModifiers modifiers) {
    // A key from the keypad counts as the same key: keypad PgUp with KeypadModifier matches the
    // NoModifier entry.
    modifiers &= ~Qt::KeypadModifier;
    for (std::size_t index = 0; index < keys().size(); ++index)
        if (keys()[index].key == key && keys()[index].modifiers == modifiers)
            return Button(index);
    return std::nullopt;
}

QString DBNavigator::keyName(Button which) {
    return QString::fromLatin1(keys()[std::size_t(which)].name);
}

DataSource* DBNavigator::dataSource() const {
    return source_;
}

QToolButton* DBNavigator::button(Button which) const {
    return buttons_[std::size_t(which)];
}

void DBNavigator::setConfirmDelete(bool confirm) {
    confirmDelete_ = confirm;
}

bool DBNavigator::confirmDelete() const {
    return confirmDelete_;
}

ClientDataSet* DBNavigator::dataSet() const {
    ClientDataSet* dataSet = source_ ? source_->dataSet() : nullptr;
    // A dataset still opening or not active counts as none, so every button is disabled for it.
    return dataSet && !dataSet->isOpening() && dataSet->active() ? dataSet : nullptr;
}

void DBNavigator::updateButtons() {
    const ClientDataSet* open = dataSet();
    const bool browsing = open && !open->isEditing();
    const bool editing = open && open->isEditing();
    // A dataset without a provider counts as modifiable.
    const bool canModify = open && !(open->provider() && open->provider()->readOnly());
    const auto set = [this](Button which, bool enabled) { button(which)->setEnabled(enabled); };
    set(Button::First, open && !open->bof());
    set(Button::Prior, open && !open->bof());
    set(Button::Next, open && !open->eof());
    set(Button::Last, open && !open->eof());
    set(Button::Insert, canModify && browsing);
    set(Button::Delete, canModify && browsing && !open->isEmpty());
    set(Button::Edit, canModify && browsing);
    set(Button::Post, canModify && editing);
    set(Button::Cancel, canModify && editing);
    set(Button::Refresh, browsing);
}

void DBNavigator::click(Button which) {
    ClientDataSet* open = dataSet();
    // Rechecking enablement means a direct click on a disabled button does nothing.
    if (!open || !button(which)->isEnabled())
        return;
    if (which == Button::Delete && confirmDelete_ && !MessageBoxes::current().confirmDefaultNo(DeleteQuestion))
        return;
    SafeHandler::run([&] { run(which, *open); });
    // Enablement is recomputed after the action, since it may move the record or change the state.
    updateButtons();
}

void DBNavigator::run(Button which, ClientDataSet& dataSet) {
    switch (which) {
    case Button::First:
        return dataSet.first();
    case Button::Prior:
        return dataSet.prior();
    case Button::Next:
        return dataSet.next();
    case Button::Last:
        return dataSet.last();
    case Button::Insert:
        return dataSet.insert();
    case Button::Delete:
        return dataSet.deleteRecord();
    case Button::Edit:
        return dataSet.edit();
    case Button::Post:
        return dataSet.post();
    case Button::Cancel:
        return dataSet.cancel();
    case Button::Refresh:
        return dataSet.refresh();
    }
}
