#pragma once

#include <QByteArray>

class Connection;

// The demo's user: the account running the demo, whose name the login panel starts with. Stores its USUARIOS
// row (name and password encoded, the access mark) and the ESTACOES row of its workstation.
class DemoUser {
public:
    // Returns the upper-case name to log in with; throws when the account's name does not fit USUARIOS.
    static QByteArray store(Connection& main, const QByteArray& password);
};
