#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <vector>

// A statement of the module with the values it carries, each bound in place of a `?`.
struct BoundSql {
    QByteArray sql;
    std::vector<DbValue> params;
};
