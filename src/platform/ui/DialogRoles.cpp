/*
 * Each window gets at most one DialogRoles, a direct child of the window that of() creates and
 * find() looks up. It holds the cancel and default buttons as guarded pointers, so a deleted
 * button reads as no role. pressFor, called by the key router, decides whether an unmodified Esc
 * or Return belongs to the focused control or to a role button, and clicks that button through
 * SafeHandler. The event filter on the window then swallows any plain Esc or Return that still
 * reaches the window itself.
 */
#include "platform/ui/DialogRoles.h"

#include "platform/messages/SafeHandler.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/KeyRouter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
bool isRoleKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return;
}

// Only editable text counts, so Enter in a read-only text edit still reaches the default button.
bool multiLineEditor(const QWidget* widget) {
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return !rich->isReadOnly();
    return false;
}
} // namespace

DialogRoles::DialogRoles(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

DialogRoles& DialogRoles::of(QWidget* widget) {
    Q_ASSERT(widget);
    QWidget* window = widget->window();
    // Looking first keeps one roles object per window; a new one is parented to the window, which
    // owns it.
    if (DialogRoles* roles = find(window))
        return *roles;
    return *new DialogRoles(window);
}

DialogRoles* DialogRoles::find(const QWidget* window) {
    // Only a direct child counts, so a roles object owned by some widget further down is not taken
    // for the window's.
    return window ? window->findChild<DialogRoles*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DialogRoles::setCancelButton(QAbstractButton* button) {
    cancel_ = button;
}

QAbstractButton* DialogRoles::cancelButton() const {
    return cancel_;
}

void DialogRoles::setDefaultButton(QAbstractButton* button) {
    default_ = button;
}

QAbstractButton* DialogRoles::defaultButton() const {
    return default_;
}

// Checked in order: the dynamic property on the receiver or its owner, a DataControl that claims
// the key, a combo box with its list open, a cell editor inside an item view (the receiver differs
// from the owning view), and Return in an editable multi-line text.
bool DialogRoles::takenByControl(QWidget* receiver, QWidget* owner, int key) {
    const char* property = key == Qt::Key_Escape ? "takesEscape" : "takesEnter";
    if (receiver->property(property).toBool() || owner->property(property).toBool())
        return true;
    if (auto* control = dynamic_cast<DataControl*>(owner); control && control->takesKey(key))
        return true;
    if (auto* combo = qobject_cast<QComboBox*>(owner); combo && combo->view()->isVisible())
        return true;
    // The key was typed into a cell editor of an item view.
    if (receiver != owner && qobject_cast<QAbstractItemView*>(owner))
        return true;
    return key == Qt::Key_Return && multiLineEditor(owner);
}

bool DialogRoles::press(QAbstractButton* button) {
    QPointer<QAbstractButton> alive = button;
    // The result is true however the click ends, so the key counts as used once a click was
    // attempted.
    SafeHandler::run([&] { alive->click(); });
    return true;
}

bool DialogRoles::pressFor(QWidget* receiver, QWidget* owner, int key, Qt::KeyboardModifiers modifiers) {
    // Any modifier rejects the key here, the keypad's included; Shift+Return, for one, returns
    // false.
    if (!receiver || !owner || modifiers != Qt::NoModifier || !isRoleKey(key) || takenByControl(receiver, owner, key))
        return false;
    // A focused push button takes Return before any default button; when it is disabled the result
    // is false and the default button is not tried.
    if (auto* focusedButton = qobject_cast<QPushButton*>(owner); focusedButton && key == Qt::Key_Return)
        return focusedButton->isEnabled() && press(focusedButton);
    DialogRoles* roles = find(receiver->window());
    if (!roles)
        return false;
    QAbstractButton* button = key == Qt::Key_Escape ? roles->cancelButton() : roles->defaultButton();
    // A hidden or disabled button keeps its role but does not act, and the key goes on unhandled.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    return press(button);
}

bool DialogRoles::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses sent to the window itself are looked at; its children's events pass this
    // filter untouched.
    if (event->type() != QEvent::KeyPress || watched != parent())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is masked out, so the keypad's Enter is swallowed like Return.
    return isRoleKey(KeyRouter::normalizedKey(key)) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
