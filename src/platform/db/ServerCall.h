#pragma once

// Internal to the client layer: a call that waits on the server, bounded in time. A lost connection, or a
// server that did not answer in time, leaves the attachment known dead: nothing more is asked of it.

#include "platform/db/CallDeadline.h"
#include "platform/db/Connection.h"
#include "platform/db/FirebirdApi.h"

namespace ServerCall {
template <typename Fn> auto run(Connection& connection, Fn&& fn) {
    try {
        CallDeadline deadline(connection.attachment());
        try {
            return FirebirdApi::call(std::forward<Fn>(fn));
        } catch (const DbError&) {
            if (deadline.disarm())
                throw DbError::noAnswer(CallDeadline::limit());
            throw;
        }
    } catch (const DbError& error) {
        if (error.isConnectionLost())
            connection.forgetAttachment();
        throw;
    }
}
} // namespace ServerCall
