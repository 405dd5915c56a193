/*
 * Holds the one replaceable dialog service in a function-local static and creates the Qt dialogs
 * lazily whenever nothing is installed.
 */
#include "platform/ui/DocumentDialogs.h"

#include "platform/ui/QtDocumentDialogs.h"

namespace {
std::unique_ptr<DocumentDialogs>& installedService() {
    static std::unique_ptr<DocumentDialogs> service;
    return service;
}
} // namespace

DocumentDialogs& DocumentDialogs::current() {
    std::unique_ptr<DocumentDialogs>& service = installedService();
    // After install(nullptr) the next call here builds a fresh QtDocumentDialogs.
    if (!service)
        service = std::make_unique<QtDocumentDialogs>();
    return *service;
}

void DocumentDialogs::install(std::unique_ptr<DocumentDialogs> service) {
    // The service installed before is destroyed here, so references that current() returned for it
    // are no longer valid.
    installedService() = std::move(service);
}
