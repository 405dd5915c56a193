/*
 * Each test gets a new message recorder and table; cleanup destroys the table.
 */
#include "ComponentTableCase.h"

void ComponentTableCase::init() {
    recorder = &MessageRecorder::installNew();
    table = std::make_unique<ComponentTable>(folder.path());
}

void ComponentTableCase::cleanup() {
    table.reset();
}
