#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

// Handlers run at the classic moments of a control's life: the focus coming in and going out, keys, the
// context menu and mouse moves. One set per widget, created on first use and owned by the widget. An error
// that escapes a handler is shown in the standard exception box.
class EventHooks : public QObject {
    Q_OBJECT
public:
    // The hooks of the widget, created on first use.
    static EventHooks& on(QWidget* widget);
    // The hooks of the widget, or nullptr when it has none.
    static EventHooks* find(const QWidget* widget);

    // The focus came into the widget (for a container: into it or a child of it) from elsewhere in the window.
    // A window losing or regaining activation, a popup menu or a modal box does not count.
    std::function<void()> OnEnter;
    // The focus went from the widget (or from inside the container) to elsewhere in the window.
    std::function<void()> OnExit;
    // A printable character, or '\r' (Enter, the keypad's included), '\x1b' (Esc), '\b' (Backspace). Setting
    // the key to QChar() consumes it; another character replaces it.
    std::function<void(QChar& key)> OnKeyPress;
    // Every key first (the keypad's Enter as Qt::Key_Return); handled = true consumes it.
    std::function<void(int key, Qt::KeyboardModifiers modifiers, bool& handled)> OnKeyDown;
    // A right click or the menu key, before the context menu opens.
    std::function<void()> OnContextPopup;
    // The mouse moves over the widget's own area; position in the widget's coordinates.
    std::function<void(const QPoint& position)> OnMouseMove;

    QWidget* widget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EventHooks(QWidget* widget);
    bool isScrollArea() const;
};
