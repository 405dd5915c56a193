/*
 * Maps a refused change's DbError to a message by testing causes in a fixed order, where the first
 * match wins.
 */
#include "data/RefusalReason.h"

// The unique violation on CODIGO is tested before the general one, so it gets the workstation
// message without the server's text. Only the general unique violation and the fallback append
// error.message() after a carriage return. The fallback is the only case that depends on kind.
QString RefusalReason::of(const DbError& error, ChangeLog::Kind kind) {
    if (error.isConnectionLost())
        return QStringLiteral("a conexão com o servidor foi perdida.");
    if (error.isUniqueViolationOf("CODIGO"))
        return QStringLiteral("o código já foi usado por outra estação.");
    if (error.isUniqueViolation())
        return QStringLiteral("já existe outro registro com o mesmo valor num campo que não pode se repetir.\r") +
               error.message();
    if (error.isLinkedRowMissing())
        return QStringLiteral("o componente foi excluído por outra estação.");
    if (error.isRowMissing())
        return QStringLiteral("o registro foi excluído ou alterado por outra estação.");
    if (error.isLockConflict())
        return QStringLiteral("o registro foi alterado por outra estação ao mesmo tempo.");
    if (error.isValueTooLarge())
        return QStringLiteral("um valor é grande demais para o seu campo.");
    if (error.isMissingValue())
        return QStringLiteral("falta um valor obrigatório.");
    const QString refused = kind == ChangeLog::Kind::Delete ? QStringLiteral("o servidor recusou a exclusão.")
                                                            : QStringLiteral("o servidor recusou a gravação.");
    return refused + QLatin1Char('\r') + error.message();
}

// Returns an empty string for a value outside the three kinds.
QString RefusalReason::action(ChangeLog::Kind kind) {
    switch (kind) {
    case ChangeLog::Kind::Insert:
        return QStringLiteral("a inclusão");
    case ChangeLog::Kind::Modify:
        return QStringLiteral("a alteração");
    case ChangeLog::Kind::Delete:
        return QStringLiteral("a exclusão");
    }
    return {};
}
