#pragma once

#include <QByteArray>

// The suite's encoding of user names and passwords as USUARIOS stores them: the bits of the whole text rotated
// left by 3, the bytes in reverse order, each byte written as two letters 'A'-'P' (high half, then low half).
// A text of 32 characters or more is encoded whole by the same rule; its encoding is longer than any stored one.
QByteArray EncodeCredential(const QByteArray& text);
