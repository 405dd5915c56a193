#pragma once

#include <QByteArrayList>
#include <array>

// Prints one example of each kind of message the two workstations were shown, codes and numbers set aside.
void printMessageSamples(const std::array<QByteArrayList, 2>& messages, const std::array<char, 2>& names);
