#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// The buttons that Esc and Enter press in one window. Esc pressed anywhere in the window clicks the cancel
// button, Enter the default button, when that button is visible and enabled and the focused control does not
// take the key itself (an open combo list, a grid cell being edited, a multi-line text for Enter, a widget
// with the dynamic property "takesEscape" or "takesEnter" set to true). Enter on a focused push button
// clicks that button. A role is a pointer: a hidden or disabled button keeps it but does not act. In a
// window with roles, an Esc or Enter that nothing took goes no further (a dialog does not close by itself).
class DialogRoles : public QObject {
    Q_OBJECT
public:
    // The roles of the widget's window, created on first use and owned by the window.
    static DialogRoles& of(QWidget* widget);
    static DialogRoles* find(const QWidget* window);

    void setCancelButton(QAbstractButton* button);
    QAbstractButton* cancelButton() const;
    void setDefaultButton(QAbstractButton* button);
    QAbstractButton* defaultButton() const;

    // For the key router: presses the button that the key (Qt::Key_Escape or Qt::Key_Return) stands for;
    // true when a button was clicked.
    static bool pressFor(QWidget* receiver, QWidget* owner, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogRoles(QWidget* window);
    static bool takenByControl(QWidget* receiver, QWidget* owner, int key);
    static bool press(QAbstractButton* button);

    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> default_;
};
