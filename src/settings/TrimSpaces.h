#pragma once

#include <QByteArray>

// Removes leading and trailing blanks (code 32 only: tabs and other characters stay).
QByteArray TrimSpaces(const QByteArray& text);
