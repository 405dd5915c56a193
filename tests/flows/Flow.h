#pragma once

#include "ScreenFixture.h"

#include "platform/ui/DBNavigator.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class QMessageBox;

// A person at the registration screen on a real desktop: the program's own locale and toolkit texts, the real
// message boxes answered with real keys, and every step taken either with the mouse or with the keyboard.
class Flow : public QObject {
    Q_OBJECT
public:
    enum class Way { Mouse, Keyboard };

    // Camomila (000001, cost 0,0850) with its stock lots, Malva (000002), a dollar rate, categories and a user.
    explicit Flow(Way way);
    ~Flow() override;

    // Shows the window and logs in, by the way of this flow.
    void start();

    ScreenFixture& screen() { return *screen_; }
    TFormCadCaps& form() { return screen_->form(); }
    Way way() const { return way_; }

    // The navigator's button by a click, or its key.
    void press(DBNavigator::Button which);
    // Into the field by a click, or by Enter from the field that has the focus.
    void goTo(QWidget* field);
    // Out of the field that has the focus: a click on the next one, or Enter. Its exit rule may send the focus
    // elsewhere (a list, a message).
    void leaveTo(QWidget* next);
    // Into the field, and types over its text.
    void typeInto(QWidget* field, const QString& text);
    // A key, in xdotool's notation ("Return", "alt+s").
    void key(const QString& combination);
    void type(const QString& text);
    // The side-panel button by a click, or its key.
    void choose(QWidget* button, const QString& keys);
    // Closes the window as its close box does.
    void closeWindow();
    // Searches a name with "Pesquisar" and Enter.
    void search(const QString& prefix);

    // Each message box that opens next is answered with the next of these keys; one not expected gets Esc.
    void answerBoxes(const QStringList& keys);
    // Every box seen so far: its text, and its buttons' captions with the default one marked "*".
    QStringList boxTexts;
    QStringList boxButtons;
    QStringList unexpectedBoxes;

    // The one value a statement reads on the server.
    QByteArray stored(const QByteArray& sql);
    QString focusName() const;

private:
    void answerOpenBox();

    Way way_;
    std::unique_ptr<ScreenFixture> screen_;
    QStringList answers_;
    QPointer<QMessageBox> answered_;
    QTimer boxWatch_;
};

Q_DECLARE_METATYPE(Flow::Way)
