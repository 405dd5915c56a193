/*
 * Runs a handler and turns an escaping error into the exception box. Catch order matters:
 * ProgramEndRequested derives from std::exception, so it must be caught before the last clause,
 * which would otherwise show it and let the program go on.
 */
#include "platform/messages/SafeHandler.h"

#include "platform/db/DbError.h"
#include "platform/db/OperationAborted.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/ProgramEndRequested.h"

namespace {
QString connectionLostMessage() {
    return QStringLiteral("Não foi possível concluir a operação: a conexão com o servidor foi perdida. Uma alteração "
                          "ainda não gravada fica guardada e será enviada de novo na próxima gravação ou exclusão, ou "
                          "ao fechar a tela; a próxima ação conecta outra vez.");
}
} // namespace

void SafeHandler::run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ProgramEndRequested&) {
        throw; // the program ends; nothing may swallow that
    } catch (const OperationAborted&) {
        // already told
    } catch (const DbError& error) {
        // A lost connection gets the fixed explanation instead of the server's own text.
        MessageBoxes::current().showException(error.isConnectionLost() ? connectionLostMessage() : error.message());
    } catch (const std::exception& error) {
        // Anything not derived from std::exception matches no clause and leaves run as thrown.
        MessageBoxes::current().showException(QString::fromLocal8Bit(error.what()));
    }
}

std::function<void()> SafeHandler::wrap(std::function<void()> handler) {
    // The handler is moved into the lambda, which passes it to run on each call.
    return [handler = std::move(handler)] { run(handler); };
}
