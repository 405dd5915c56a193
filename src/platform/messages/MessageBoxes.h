#pragma once

#include <QString>

#include <memory>

// Every message the program shows goes through the one installed service, so that tests can replace the
// modal boxes with a recorder that returns at once.
class MessageBoxes {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageBoxes() = default;

    // A modal box with one OK button.
    void show(const QString& text);
    // The application's standard exception box.
    void showException(const QString& text);
    // A Yes/No question; true for Yes.
    bool confirm(const QString& text);
    // A Yes/No question whose default button (Enter) is No, for a step to be taken only on purpose; true for Yes.
    bool confirmDefaultNo(const QString& text);
    // A Yes/No/Cancel question whose default button is Yes; Esc or closing the box answers Cancel.
    Answer askYesNoCancel(const QString& text);

    // How many boxes every service has shown so far: a step can tell whether the user was spoken to meanwhile.
    static quint64 spokenCount();

    // The installed service; the standard one until another is installed.
    static MessageBoxes& current();
    // Replaces the installed service; nullptr brings back the standard one.
    static void install(std::unique_ptr<MessageBoxes> service);
    // The program's own service, set where the windows are known (the real modal boxes). Until it is set,
    // messages go to standard error: this layer knows no widget.
    static void setStandard(std::unique_ptr<MessageBoxes> service);

protected:
    virtual void showBox(const QString& text) = 0;
    virtual void showExceptionBox(const QString& text) = 0;
    virtual bool askYesNo(const QString& text, bool defaultNo) = 0;
    virtual Answer askYesNoOrCancel(const QString& text) = 0;
};
