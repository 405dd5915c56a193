#pragma once

#include <QByteArray>

// The normal form of component descriptions, synonyms and search prefixes (Windows-1252 bytes): small letters
// with a capital first letter, a capital vitamin letter ("Vitamina C"), and accents folded. The length stays the
// same, and the normal form of a prefix is the prefix of the normal form, which the name search relies on.
QByteArray FormatComponentName(const QByteArray& text);
