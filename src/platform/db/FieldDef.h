/*
 * Describes a field as a module declares it, with one factory per type that fills what that type
 * uses and leaves the rest zero or empty.
 */
#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QString>

// A persistent field of a client dataset: what the module declares, not what the server reports.
struct FieldDef {
    QByteArray name;
    FieldType type = FieldType::Text;
    int size = 0;  // text: width in characters; decimal: precision
    int scale = 0; // decimal: digits after the point
    // Only the text and integer factories can set this; the others leave it false.
    bool required = false;
    // Empty means the field shows its plain form instead of a pattern.
    QString displayFormat;
    // Only the timestamp factory fills the mask.
    QString editMask;

    static FieldDef text(const char* name, int width, bool required = false) {
        return {name, FieldType::Text, width, 0, required, {}, {}};
    }
    // Precision goes to size and scale to scale; precision 15 and scale 4 hold values with four
    // decimals.
    static FieldDef decimal(const char* name, int precision, int scale, const char* format = "") {
        return {name, FieldType::Decimal, precision, scale, false, QString::fromLatin1(format), {}};
    }
    static FieldDef floating(const char* name, const char* format = "") {
        return {name, FieldType::Float, 0, 0, false, QString::fromLatin1(format), {}};
    }
    static FieldDef integer(const char* name, bool required = false) {
        return {name, FieldType::Integer, 0, 0, required, {}, {}};
    }
    static FieldDef timestamp(const char* name, const char* format = "", const char* mask = "") {
        return {name, FieldType::Timestamp, 0, 0, false, QString::fromLatin1(format), QString::fromLatin1(mask)};
    }
    static FieldDef date(const char* name, const char* format = "") {
        return {name, FieldType::Date, 0, 0, false, QString::fromLatin1(format), {}};
    }
    static FieldDef blob(const char* name) { return {name, FieldType::Blob, 0, 0, false, {}, {}}; }
};
