/*
 * Installs the focus tracker first and then the key router, both application-wide.
 */
#include "platform/ui/ControlEvents.h"

#include "platform/ui/FocusTracker.h"
#include "platform/ui/KeyRouter.h"

void ControlEvents::install() {
    FocusTracker::install();
    KeyRouter::install();
}
