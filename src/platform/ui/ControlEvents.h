#pragma once

// The application-wide routing of keys and tracking of the focus that the data-aware controls, the window
// roles and the event hooks rely on. Installed once, before any window: the program's start-up does it, and
// every test that builds controls without the program.
class ControlEvents {
public:
    static void install();
};
