#pragma once

#include <QByteArray>
#include <QString>

// Finds the workstation row of CurrentUserName, marks it in use with the time of the last activity, and
// returns its database name; empty when no workstation could be bound (the user has been told why).
QByteArray AllocateWorkstation();

// The message shown when the user has no workstation row.
QString WorkstationFailureMessage(const QByteArray& userName);
