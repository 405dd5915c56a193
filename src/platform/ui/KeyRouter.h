#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Sends every key pressed in the application through the classic order: the window's OnKeyDown (a window
// previews every key of its controls), the control's OnKeyDown, the
// window's Esc and Enter buttons, the control's OnKeyPress, and only then the control itself. Keys typed
// into a combo box's edit or a grid's cell editor count as keys of the combo box or the grid.
class KeyRouter : public QObject {
    Q_OBJECT
public:
    static void install();
    // The control whose handlers and rules a key typed into the widget belongs to.
    static QWidget* keyOwner(QWidget* receiver);
    // The keypad's Enter counts as Enter.
    static int normalizedKey(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool route(QWidget* receiver, QKeyEvent* event);
    void replay(QWidget* receiver, QChar key, const QKeyEvent* original);

    bool replaying_ = false;
};
