/*
 * The result is always 35 bytes: an 18-byte prefix, then two-digit date and time fields.
 */
#include "session/LastActivityText.h"

#include <QString>

QByteArray LastActivityText(const QDateTime& now) {
    return "Ultima atividade: " + now.toString(QStringLiteral("dd/MM/yy HH:mm:ss")).toLatin1();
}
