#include "platform/messages/StderrMessageBoxes.h"

#include <cstdio>

namespace {
void write(const char* kind, const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    std::fprintf(stderr, "%s: %s\n", kind, shown.toUtf8().constData());
    std::fflush(stderr);
}
} // namespace

void StderrMessageBoxes::show(const QString& text) {
    write("mensagem", text);
}

void StderrMessageBoxes::showException(const QString& text) {
    write("erro", text);
}

bool StderrMessageBoxes::confirm(const QString& text) {
    write("pergunta (respondida Não)", text);
    return false;
}

bool StderrMessageBoxes::confirmDefaultNo(const QString& text) {
    return confirm(text);
}
