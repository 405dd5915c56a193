#pragma once

#include "platform/db/Decimal.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class Connection;
class DocumentDialogsAnswers;
class MessageRecorder;
class Startup;
class TFormCadCaps;

// The program's four objects, made by the program's own start-up on fresh databases, with a message recorder:
// the registration screen shown offscreen, activated, and (when asked) with a user logged in.
class ScreenFixture {
public:
    ScreenFixture();
    ~ScreenFixture();

    // Rows the screen needs before it is activated.
    void seedDollarRate(const Decimal& rate);
    void seedUser(const QByteArray& name, const QByteArray& password, bool withWorkstation = true);
    void seedComponent(const QByteArray& code, const QByteArray& name, const QByteArray& group = "FIT");

    // Creates the four objects through the program's start-up, on the test databases and without its settings
    // file.
    void createObjects();
    // Shows the window and waits for its activation (the login panel).
    void showAndActivate();
    // Types the name and password and presses Enter in the password field.
    void typeLogin(const QByteArray& name, const QByteArray& password);
    // Everything above for a working session: a dollar rate, a user, the window, the login.
    void startLoggedIn();

    TFormCadCaps& form() const;
    MessageRecorder& messages() const { return *messages_; }
    // The answers of the save and print dialogs (cancelled until a test sets them).
    DocumentDialogsAnswers& dialogs() const { return *dialogs_; }
    // An attachment of its own to the main database, as another workstation.
    Connection& server() const { return *server_; }
    const QString& mainPath() const { return mainPath_; }
    QString driveRoot() const { return root_.path(); }

    // The control with that object name, or nullptr; FIND_CONTROL fails the test when it is missing.
    template <typename W = QWidget> W* find(const char* name) const;

private:
    QTemporaryDir root_;
    QString mainPath_;
    MessageRecorder* messages_ = nullptr;
    DocumentDialogsAnswers* dialogs_ = nullptr;
    std::unique_ptr<Connection> server_;
    std::unique_ptr<Startup> startup_;
};

#include "screens/registration/UCadMatP.h"

template <typename W> W* ScreenFixture::find(const char* name) const {
    return startup_ ? form().findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// Points `control` at the screen's control of that object name. A missing one fails the running test with
// the name, and the run goes on with the next test.
#define FIND_CONTROL(control, screen, name)                                                                            \
    QVERIFY2((control = (screen).find<std::remove_pointer_t<decltype(control)>>(name)) != nullptr,                     \
             (QByteArray("control ") + (name) + " not found").constData())
