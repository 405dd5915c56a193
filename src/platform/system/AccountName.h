#pragma once

#include <QByteArray>

// The login name of the account running the program, as the system gives it to a program of the suite's
// code page (Windows-1252 bytes); empty when the system cannot tell.
class AccountName {
public:
    static QByteArray current();
};
