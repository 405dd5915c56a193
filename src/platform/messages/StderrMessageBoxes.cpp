/*
 * Writes each message to standard error under a Portuguese label for its kind and answers any
 * question at once.
 */
#include "platform/messages/StderrMessageBoxes.h"

#include <cstdio>

namespace {
void write(const char* kind, const QString& text) {
    QString shown = text;
    // CR LF is replaced first, so it becomes one LF rather than two; a lone CR left after that
    // also becomes LF.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    std::fprintf(stderr, "%s: %s\n", kind, shown.toUtf8().constData());
    // Flushed at once, so the line appears even if the program ends right after.
    std::fflush(stderr);
}
} // namespace

void StderrMessageBoxes::showBox(const QString& text) {
    write("mensagem", text);
}

void StderrMessageBoxes::showExceptionBox(const QString& text) {
    write("erro", text);
}

bool StderrMessageBoxes::askYesNo(const QString& text, bool) {
    write("pergunta (respondida Não)", text);
    // The default-No flag is ignored: every Yes/No question is answered No.
    return false;
}

MessageBoxes::Answer StderrMessageBoxes::askYesNoOrCancel(const QString& text) {
    write("pergunta (respondida Sim)", text);
    return Answer::Yes;
}
