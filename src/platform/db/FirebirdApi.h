#pragma once

// Internal to the client layer: the only header that includes the Firebird client API.

#include "platform/db/DbError.h"

#include <firebird/Interface.h>
#include <functional>

class FirebirdApi {
public:
    static Firebird::IMaster* master();
    static Firebird::IUtil* util();
    static Firebird::IProvider* dispatcher();

    // Runs a call with a throwing status and turns the client's exception into a DbError.
    template <typename Fn> static auto call(Fn&& fn) -> decltype(fn(std::declval<Firebird::ThrowStatusWrapper*>())) {
        Firebird::ThrowStatusWrapper status(master()->getStatus());
        try {
            if constexpr (std::is_void_v<decltype(fn(&status))>) {
                fn(&status);
                status.dispose();
            } else {
                auto result = fn(&status);
                status.dispose();
                return result;
            }
        } catch (const Firebird::FbException& error) {
            status.dispose();
            throw toDbError(error.getStatus());
        }
    }

    static DbError toDbError(const Firebird::IStatus* status);

    // Releases a reference-counted handle, ignoring a null one.
    template <typename T> static void release(T*& handle) {
        if (handle)
            handle->release();
        handle = nullptr;
    }
};
