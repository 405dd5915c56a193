#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <vector>

// A statement that goes with a logged change, in the same transaction and all or nothing with it.
struct LinkedStatement {
    QByteArray sql;
    std::vector<DbValue> params;
    // A SELECT that must find its row, else the change is refused (a `with lock` one keeps the row until the
    // change is committed, so that no other transaction removes it meanwhile).
    bool mustFindRow = false;
};
