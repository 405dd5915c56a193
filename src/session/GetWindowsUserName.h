#pragma once

#include <QByteArray>

// The login name of the account running the program, as Windows-1252 bytes; empty when it cannot be read or
// when the 50-character buffer the Windows call fills could not hold it.
QByteArray GetWindowsUserName();

// The name as that 50-character buffer (its terminating NUL included) gives it: cut at the first NUL, and
// empty when the name needs more room than the buffer has, since the call then fails.
QByteArray accountNameFitting50(const QByteArray& name);
