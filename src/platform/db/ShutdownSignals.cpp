#include "ShutdownSignals.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <ibase.h>

namespace {
std::function<void()>& closeRequest() {
    static std::function<void()> request;
    return request;
}

// Runs on the client's own shutdown thread: hands the request to the application's thread and declines
// the client's shutdown.
int onClientShutdown(const int reason, const int, void*) {
    if (reason != fb_shutrsn_signal)
        return 0;
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { closeRequest()(); }, Qt::QueuedConnection);
    return 1;
}
} // namespace

void ShutdownSignals::redirect(std::function<void()> closeProgram) {
    closeRequest() = std::move(closeProgram);
    ISC_STATUS_ARRAY status = {};
    fb_shutdown_callback(status, onClientShutdown, fb_shut_confirmation, nullptr);
}
