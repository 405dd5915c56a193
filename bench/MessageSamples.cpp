/*
 * Prints, in order across both workstations, the first message of each kind, a kind being the
 * message's first 48 bytes with digits removed, each cut to 240 bytes.
 */
#include "MessageSamples.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <cstdio>

void printMessageSamples(const std::array<QByteArrayList, 2>& messages, const std::array<char, 2>& names) {
    static const QRegularExpression digits(QStringLiteral("[0-9]"));
    QSet<QString> kinds;
    for (std::size_t s = 0; s < messages.size(); ++s)
        for (const QByteArray& message : messages[s]) {
            const QString kind = QString::fromUtf8(message.left(48)).remove(digits);
            if (kinds.contains(kind))
                continue;
            kinds << kind;
            std::printf("  %c: %s\n", names[s], message.left(240).constData());
        }
}
