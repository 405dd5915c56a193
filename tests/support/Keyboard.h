#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

// Keys as the user presses them: always to the widget that has the focus at that moment (typing into a
// grid moves the focus into the cell editor after the first key).
class Keyboard {
public:
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target(), key, modifiers);
    }
    static void type(const QString& text) {
        for (const QChar character : text)
            QTest::keyClick(target(), character.toLatin1());
    }
    // Shows the window and waits until it is the active one, as a user's window would be.
    static bool showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private:
    static QWidget* target() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    }
};
