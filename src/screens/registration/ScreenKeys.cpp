// The screen's own keys, seen before the control's: each navigator button has one, and F1 opens the help of the
// control that has the focus.
#include "screens/registration/UCadMatP.h"

#include "platform/ui/DBNavigator.h"
#include "platform/ui/EventHooks.h"

#include "platform/ui/DBEdit.h"

#include <QFrame>
#include <QToolButton>

#include <algorithm>

void TFormCadCaps::bindScreenKeys() {
    EventHooks::on(this).OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
        FormKeyDown(key, modifiers, handled);
    };
}

void TFormCadCaps::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled) {
    if (key == Qt::Key_F1 && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        handled = openHelpOfFocus();
        return;
    }
    const auto button = DBNavigator::buttonForKey(key, modifiers);
    // a key the button could not take now goes on to the control (Ctrl+Del deletes a word while editing)
    if (!button || !focusOnMainFields() || !DBNavigator1->isEnabled() || !DBNavigator1->button(*button)->isEnabled())
        return;
    handled = true;
    DBNavigator1->press(*button);
}

// The navigator's keys act from the record's fields and the navigator; in a side panel the keys are the panel's.
bool TFormCadCaps::focusOnMainFields() const {
    const QWidget* focus = focusWidget();
    if (!focus || !isActiveWindow())
        return false;
    QList<QWidget*> fields = lockableFields();
    fields << static_cast<QWidget*>(DBEdit1) << static_cast<QWidget*>(DBNavigator1);
    return focus == PainelComponentes || std::any_of(fields.begin(), fields.end(), [focus](const QWidget* field) {
               return field == focus || field->isAncestorOf(focus);
           });
}

// As the right-click menu's "Ajuda" on the focused control: the nearest control that sets a help subject on a
// right click sets it, then the help pages open.
bool TFormCadCaps::openHelpOfFocus() {
    for (QWidget* control = focusWidget(); control && control != this; control = control->parentWidget()) {
        const EventHooks* hooks = EventHooks::find(control);
        if (hooks && hooks->OnContextPopup) {
            const auto setSubject = hooks->OnContextPopup;
            setSubject();
            break;
        }
    }
    if (PainelLogin->isVisible())
        return false; // no help before the login: the menu is not reachable there either
    ManualdeOperao1Click();
    return true;
}
