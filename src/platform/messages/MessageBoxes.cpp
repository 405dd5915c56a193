#include "platform/messages/MessageBoxes.h"

#include "platform/ui/QtMessageBoxes.h"

namespace {

std::unique_ptr<MessageBoxes>& installedService() {
    static std::unique_ptr<MessageBoxes> service;
    return service;
}

} // namespace

MessageBoxes& MessageBoxes::current() {
    std::unique_ptr<MessageBoxes>& service = installedService();
    if (!service)
        service = std::make_unique<QtMessageBoxes>();
    return *service;
}

void MessageBoxes::install(std::unique_ptr<MessageBoxes> service) {
    installedService() = std::move(service);
}
