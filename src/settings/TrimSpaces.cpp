/*
 * Moves a start index and an end index inward past blanks; a text of only blanks ends up empty.
 */
#include "settings/TrimSpaces.h"

QByteArray TrimSpaces(const QByteArray& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == ' ')
        ++first;
    while (end > first && text.at(end - 1) == ' ')
        --end;
    return text.mid(first, end - first);
}
