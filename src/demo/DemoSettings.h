#pragma once

#include <QString>

// The demo's QUINTARA.INI: the local server, a pale sage green for the screens, and the other settings a small
// pharmacy would have.
class DemoSettings {
public:
    static void write(const QString& path);
};
