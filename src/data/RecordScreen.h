#pragma once

#include <QByteArray>

// What the component rules need of the registration screen: its four switching routines and its
// description and code fields. The data module stays free of widgets; the screen implements this.
class RecordScreen {
public:
    virtual ~RecordScreen() = default;

    virtual void DisableCommandButtons() = 0;
    virtual void EnableCommandButtons() = 0;
    virtual void LockDataFields() = 0;
    virtual void UnlockDataFields() = 0;

    virtual bool mainPanelVisible() const = 0;
    // The description field is enabled and visible.
    virtual bool descriptionUsable() const = 0;
    // Gives the description field the focus, which runs its entry rule.
    virtual void focusDescription() = 0;
    // Gives the description field the focus to be typed into: writable, however late the focus arrives there
    // (a window gets its activation back after a message box only once the box is gone).
    virtual void awaitDescription() = 0;
    virtual QByteArray descriptionText() const = 0;
    virtual void setDescriptionText(const QByteArray& text) = 0;
    virtual QByteArray codeText() const = 0;
};
