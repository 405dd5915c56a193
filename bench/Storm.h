#pragma once

#include <QString>

// Storm mode of the stress command: while two workstations insert, edit, delete and add synonyms, the server
// drops one workstation's attachments at random every 0.2 to 0.6 s, for a bounded time.
namespace Storm {
// The command: prints the figures and OK when nothing froze, nothing was lost, no synonym was left without its
// component and every refusal was told in Portuguese.
int run(int seconds);
// One workstation's process.
int workstation(const QString& location, char station, int seconds);
} // namespace Storm
