/*
 * Decodes the rejected bytes as Windows-1252 and puts them into the fixed Portuguese wording.
 */
#include "platform/text/InvalidIntegerMessage.h"

#include "platform/text/Win1252.h"

QString InvalidIntegerMessage(const QByteArray& text) {
    return QStringLiteral("'%1' não é um valor inteiro válido").arg(Win1252::toUnicode(text));
}
