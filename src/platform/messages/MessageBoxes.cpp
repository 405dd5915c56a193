/*
 * Holds the two process-wide message services and counts every message. Each public method
 * increments the count before calling the subclass's virtual method, so the count covers all
 * services. current prefers the installed service, then the standard one, and creates a
 * StderrMessageBoxes the first time neither is set.
 */
#include "platform/messages/MessageBoxes.h"

#include "platform/messages/StderrMessageBoxes.h"

namespace {

std::unique_ptr<MessageBoxes>& installedService() {
    // Function-local statics, so each is ready on first use whatever the order of static
    // initialization.
    static std::unique_ptr<MessageBoxes> service;
    return service;
}

quint64 spoken = 0;

std::unique_ptr<MessageBoxes>& standardService() {
    static std::unique_ptr<MessageBoxes> service;
    return service;
}

} // namespace

void MessageBoxes::show(const QString& text) {
    ++spoken;
    showBox(text);
}

void MessageBoxes::showException(const QString& text) {
    ++spoken;
    showExceptionBox(text);
}

bool MessageBoxes::confirm(const QString& text) {
    ++spoken;
    return askYesNo(text, false);
}

bool MessageBoxes::confirmDefaultNo(const QString& text) {
    ++spoken;
    return askYesNo(text, true);
}

MessageBoxes::Answer MessageBoxes::askYesNoCancel(const QString& text) {
    ++spoken;
    return askYesNoOrCancel(text);
}

quint64 MessageBoxes::spokenCount() {
    return spoken;
}

MessageBoxes& MessageBoxes::current() {
    // An installed service wins even after setStandard has been called.
    if (std::unique_ptr<MessageBoxes>& service = installedService())
        return *service;
    std::unique_ptr<MessageBoxes>& standard = standardService();
    // Created once, on the first message that finds no standard service.
    if (!standard)
        standard = std::make_unique<StderrMessageBoxes>();
    return *standard;
}

void MessageBoxes::install(std::unique_ptr<MessageBoxes> service) {
    // The previously installed service is destroyed here, so a reference kept to it must not be
    // used afterwards.
    installedService() = std::move(service);
}

void MessageBoxes::setStandard(std::unique_ptr<MessageBoxes> service) {
    standardService() = std::move(service);
}
