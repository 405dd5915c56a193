#pragma once

#include <QByteArray>

// Replaces the common Portuguese accented letters (Windows-1252 bytes), capital or small, by their plain small
// letters; every other byte is copied unchanged, so the length stays the same.
QByteArray FoldAccents(const QByteArray& text);
