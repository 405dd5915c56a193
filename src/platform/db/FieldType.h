/*
 * Field kinds; Field chooses reading, display and parsing by kind.
 */
#pragma once

enum class FieldType { Text, Decimal, Float, Integer, Timestamp, Date, Blob };
