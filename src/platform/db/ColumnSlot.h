#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>

// Where one column of a row lives in a record buffer, and in which form.
struct ColumnSlot {
    QByteArray name;
    FieldType type = FieldType::Text;
    unsigned capacity = 0; // text: bytes
    int scale = 0;         // decimal: digits after the point
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned precision = 0; // decimal: digits the column declares; 0 when unknown
};
