#pragma once

#include <QString>

#include <memory>

// Every message the program shows goes through the one installed service, so that tests can replace the
// modal boxes with a recorder that returns at once.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A modal box with one OK button.
    virtual void show(const QString& text) = 0;
    // The application's standard exception box.
    virtual void showException(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // A Yes/No question whose default button (Enter) is No, for a step to be taken only on purpose; true for Yes.
    virtual bool confirmDefaultNo(const QString& text) = 0;

    // The installed service; the standard one until another is installed.
    static MessageBoxes& current();
    // Replaces the installed service; nullptr brings back the standard one.
    static void install(std::unique_ptr<MessageBoxes> service);
    // The program's own service, set where the windows are known (the real modal boxes). Until it is set,
    // messages go to standard error: this layer knows no widget.
    static void setStandard(std::unique_ptr<MessageBoxes> service);
};
