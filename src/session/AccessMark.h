#pragma once

#include <QByteArray>

// The access mark of USUARIOS.ACESSO: its second character, less 3, is the first letter of the user's name.
bool AccessMarkMatches(const QByteArray& access, const QByteArray& name);
