#pragma once

#include <QByteArray>

// The session's upper-case user name (Windows-1252, at most 60 characters).
extern QByteArray CurrentUserName;

constexpr qsizetype CurrentUserNameCapacity = 60;
