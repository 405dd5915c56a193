#pragma once

#include <QByteArray>
#include <QString>

// The conversion error shown for a text (Windows-1252 bytes) that should hold a whole number and does not:
// "'abc' não é um valor inteiro válido". One wording for every file the program reads numbers from.
QString InvalidIntegerMessage(const QByteArray& text);
