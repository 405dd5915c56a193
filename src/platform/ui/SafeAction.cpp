/*
 * completed sets done only after the action returns normally inside SafeHandler::run; edit builds
 * on it.
 */
#include "platform/ui/SafeAction.h"

#include "platform/db/ClientDataSet.h"
#include "platform/messages/SafeHandler.h"

bool SafeAction::completed(const std::function<void()>& action) {
    bool done = false;
    SafeHandler::run([&] {
        action();
        done = true;
    });
    return done;
}

bool SafeAction::edit(ClientDataSet& dataSet) {
    // An already-editing dataset returns true without calling edit.
    return dataSet.isEditing() || (completed([&] { dataSet.edit(); }) && dataSet.isEditing());
}
