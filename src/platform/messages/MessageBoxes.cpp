#include "platform/messages/MessageBoxes.h"

#include "platform/messages/StderrMessageBoxes.h"

namespace {

std::unique_ptr<MessageBoxes>& installedService() {
    static std::unique_ptr<MessageBoxes> service;
    return service;
}

std::unique_ptr<MessageBoxes>& standardService() {
    static std::unique_ptr<MessageBoxes> service;
    return service;
}

} // namespace

MessageBoxes& MessageBoxes::current() {
    if (std::unique_ptr<MessageBoxes>& service = installedService())
        return *service;
    std::unique_ptr<MessageBoxes>& standard = standardService();
    if (!standard)
        standard = std::make_unique<StderrMessageBoxes>();
    return *standard;
}

void MessageBoxes::install(std::unique_ptr<MessageBoxes> service) {
    installedService() = std::move(service);
}

void MessageBoxes::setStandard(std::unique_ptr<MessageBoxes> service) {
    standardService() = std::move(service);
}
