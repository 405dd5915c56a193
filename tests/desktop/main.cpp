// The screen tests that depend on a window manager: frames, placement, mouse focus, the X selection. They run on
// an X display with one (scripts/desktop-session.sh starts them), never offscreen.
#include "Desktop.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int runNavigatorClickTests(int argc, char** argv);
int runHelpWindowPlacementTests(int argc, char** argv);
int runPastedTextTests(int argc, char** argv);
int runWindowCaptionTests(int argc, char** argv);

namespace {
// What CTest reports as skipped (SKIP_RETURN_CODE).
constexpr int NoDesktop = 77;
} // namespace

int main(int argc, char** argv) {
    if (!Desktop::hasWindowManager()) {
        std::fputs("no X display with a window manager: run these tests through scripts/desktop-session.sh\n", stderr);
        return NoDesktop;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int failedClasses = 0;
    for (const auto run :
         {runNavigatorClickTests, runHelpWindowPlacementTests, runPastedTextTests, runWindowCaptionTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
