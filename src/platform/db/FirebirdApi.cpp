/*
 * Gives process-wide access to the Firebird client's master, util and dispatcher interfaces, and
 * turns a failed status into a DbError with the formatted message and error codes.
 */
#include "platform/db/FirebirdApi.h"

#include "platform/text/Win1252.h"

using namespace Firebird;

IMaster* FirebirdApi::master() {
    // Fetched once on first use; function-local statics are initialised thread-safely.
    static IMaster* instance = fb_get_master_interface();
    return instance;
}

IUtil* FirebirdApi::util() {
    return master()->getUtilInterface();
}

IProvider* FirebirdApi::dispatcher() {
    static IProvider* instance = master()->getDispatcher();
    return instance;
}

DbError FirebirdApi::toDbError(const IStatus* status) {
    char text[2048] = {};
    util()->formatStatus(text, sizeof text, const_cast<IStatus*>(status));
    std::vector<long> codes;
    const intptr_t* vector = status->getErrors();
    // The status vector holds tagged entries ending in isc_arg_end. A counted string carries a
    // length and a pointer, hence its step of three; only isc_arg_gds codes are collected.
    while (vector && *vector != isc_arg_end) {
        const intptr_t kind = vector[0];
        if (kind == isc_arg_gds)
            codes.push_back(long(vector[1]));
        vector += (kind == isc_arg_cstring) ? 3 : 2;
    }
    // The SQL code is derived only when at least one error code was found.
    const int sqlCode = codes.empty() ? 0 : int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(status->getErrors())));
    return DbError(Win1252::toUnicode(QByteArray(text)), std::move(codes), sqlCode);
}
