#pragma once

#include "platform/db/ClientDataSet.h"

#include <QString>
#include <functional>
#include <map>

// Sends a list's changes and settles at once every change the server refuses, so that one refused change
// never holds back the others: the user is told which row and why, and the change leaves the log. Only a
// change that never reached the server (connection lost) stays pending, for the next apply. An insert whose
// key another workstation took gets a new key and is sent again, a few times at most.
class ChangeSender {
public:
    // "o componente 000001 - Boldo": the row a message is about.
    using Describe = std::function<QString(const ClientDataSet&, const ChangeLog::Change&)>;
    using NewKey = std::function<QByteArray()>;

    ChangeSender(ClientDataSet& rows, Describe describe);
    void recodeDuplicates(const QByteArray& keyField, NewKey newKey);

    // Whether the server already holds this insert, as sent by an apply whose answer was lost.
    std::function<bool(const ChangeLog::Change&)> alreadyStored;
    // Told each time a pending insert is given a new key.
    std::function<void(const QByteArray& oldKey, const QByteArray& newKey)> onRecoded;

    // True when nothing is left pending, so that the list may be read again.
    bool send(int maxErrors);
    // At close: what the server refuses stays in the log for the closing message. An insert whose key another
    // workstation took is still re-coded, and a lost connection is tried once more on a new attachment.
    void sendKeepingRefused();

private:
    struct Recoding {
        QByteArray firstKey;
        QByteArray key;
        QString row;
        int tries = 0;
    };
    static constexpr int RecodeTries = 5;

    bool recode(int index);
    void settle(int index);
    void tellRecoded();

    ClientDataSet& rows_;
    Describe describe_;
    QByteArray keyField_;
    NewKey newKey_;
    std::map<const std::uint8_t*, Recoding> recoded_;
};
