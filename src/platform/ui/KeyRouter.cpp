/*
 * One event filter on the application takes every key press and passes it to route. route finds
 * the owning control with keyOwner and runs the stages in order, stopping at the first that
 * consumes the key. Any stage may close a window or delete a control, so guarded pointers are
 * checked after each one. When OnKeyPress changes the character, replay sends a new event to the
 * same receiver, and replaying_ lets that event through unrouted.
 */
#include "platform/ui/KeyRouter.h"

#include "platform/ui/DataControl.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/EventHooks.h"
#include "platform/ui/SafeAction.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace {

// The character OnKeyPress sees, or a null one for keys it does not see.
QChar pressedCharacter(const QKeyEvent* event, int key) {
    // Return, Escape and Backspace become control characters. Other keys count only when their
    // text is one printable character, so arrows and function keys give a null character.
    switch (key) {
    case Qt::Key_Return:
        return QLatin1Char('\r');
    case Qt::Key_Escape:
        return QLatin1Char('\x1b');
    case Qt::Key_Backspace:
        return QLatin1Char('\b');
    default:
        break;
    }
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isPrint() ? text.at(0) : QChar();
}

int keyCodeOf(QChar character) {
    switch (character.unicode()) {
    case '\r':
        return Qt::Key_Return;
    case '\x1b':
        return Qt::Key_Escape;
    case '\b':
        return Qt::Key_Backspace;
    default:
        // Qt letter key codes are the upper-case code points, so 'a' replays as Qt::Key_A, 0x41.
        return character.toUpper().unicode();
    }
}

bool keyDownConsumed(const QPointer<QWidget>& owner, int key, Qt::KeyboardModifiers modifiers) {
    EventHooks* hooks = EventHooks::find(owner);
    if (!hooks || !hooks->OnKeyDown)
        return false;
    const auto handler = hooks->OnKeyDown; // a handler may replace itself
    bool handled = false;
    // A handler that does not complete counts as consuming the key, just as one that sets handled.
    return !SafeAction::completed([&] { handler(key, modifiers, handled); }) || handled;
}

// The control's own step, then its OnKeyPress; false when the key was consumed.
bool keyPressPasses(const QPointer<QWidget>& owner, QChar& key) {
    if (auto* control = dynamic_cast<DataControl*>(owner.data()); control && !control->prepareKeyPress(key))
        return false;
    // prepareKeyPress may have destroyed the owner, hence the null check before the hook lookup.
    EventHooks* hooks = owner ? EventHooks::find(owner) : nullptr;
    if (!hooks || !hooks->OnKeyPress)
        return true;
    const auto handler = hooks->OnKeyPress;
    // A handler that clears the key, or fails, consumes it.
    return SafeAction::completed([&] { handler(key); }) && !key.isNull();
}

} // namespace

void KeyRouter::install() {
    static QPointer<KeyRouter> router;
    // The static guarded pointer makes repeated calls install only one filter while the router,
    // owned by qApp, lives.
    if (!router) {
        router = new KeyRouter(qApp);
        qApp->installEventFilter(router);
    }
}

QWidget* KeyRouter::keyOwner(QWidget* receiver) {
    QWidget* parent = receiver->parentWidget();
    if (!parent)
        return receiver;
    // The line edit inside a combo box or spin box is a child of it, so keys typed there belong to
    // the parent.
    if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
        return parent;
    // An item view's cell editor sits on the view's viewport, so its grandparent is the view that
    // owns it.
    if (auto* view = qobject_cast<QAbstractItemView*>(parent->parentWidget()); view && view->viewport() == parent)
        return view;
    return receiver;
}

int KeyRouter::normalizedKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Enter ? int(Qt::Key_Return) : event->key();
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    // A replayed event arrives while replaying_ is set and must reach the widget without being
    // routed again.
    if (event->type() != QEvent::KeyPress || replaying_ || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    // A key that the focused widget left unhandled travels up its parents: it was routed already.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != receiver && receiver->isAncestorOf(focus))
        return false;
    if (!route(receiver, static_cast<QKeyEvent*>(event)))
        return false;
    // Accepting and returning true stops delivery, so the widget never sees a consumed key.
    event->accept();
    return true;
}

bool KeyRouter::route(QWidget* receiver, QKeyEvent* event) {
    QPointer<QWidget> alive = receiver;
    QPointer<QWidget> owner = keyOwner(receiver);
    const int key = normalizedKey(event);
    // Dropping the keypad flag lets handlers see keypad digits and Enter with the same modifiers
    // as the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // the window sees every key first, as a form previewing keys does
    QPointer<QWidget> window = receiver->window();
    // window != owner keeps a top-level control's OnKeyDown from running twice. A receiver or
    // owner gone after any stage ends routing as consumed.
    if ((window != owner && keyDownConsumed(window, key, modifiers)) || !alive || !owner ||
        keyDownConsumed(owner, key, modifiers) || !alive || !owner ||
        DialogRoles::pressFor(receiver, owner, key, modifiers) || !alive || !owner)
        return true;
    const QChar character = pressedCharacter(event, key);
    // Keys without a character skip OnKeyPress and go to the widget as they are.
    if (character.isNull())
        return false;
    QChar changed = character;
    if (!keyPressPasses(owner, changed) || !alive)
        return true;
    // Unchanged, the original event goes on to the widget.
    if (changed == character)
        return false;
    // The original is swallowed; with 'a' turned into 'A', the widget gets Key_A with text "A"
    // instead.
    replay(receiver, changed, event);
    return true;
}

void KeyRouter::replay(QWidget* receiver, QChar key, const QKeyEvent* original) {
    QKeyEvent replacement(QEvent::KeyPress, keyCodeOf(key), original->modifiers(), QString(key));
    // sendEvent delivers synchronously, so the flag covers exactly the replayed event.
    replaying_ = true;
    QCoreApplication::sendEvent(receiver, &replacement);
    replaying_ = false;
}
