#pragma once

#include "platform/db/ChangeLog.h"

#include <QString>

// Why the server refused a change, in the user's words: the common causes plainly, anything else with the
// server's own text after it.
class RefusalReason {
public:
    static QString of(const DbError& error, ChangeLog::Kind kind);
    // "a inclusão", "a alteração", "a exclusão"
    static QString action(ChangeLog::Kind kind);
};
