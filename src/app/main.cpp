#include "app/Startup.h"

#include "platform/messages/MessageBoxes.h"
#include "platform/ui/QtMessageBoxes.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv) {
    TerminationSignals::block();
    QApplication application(argc, argv);
    Startup::prepareApplication();
    // Without a screen nobody could press OK: the messages then stay on standard error.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        MessageBoxes::setStandard(std::make_unique<QtMessageBoxes>());
    Startup startup;
    TerminationSignals::onSignal([&startup] { startup.closeOnRequest(); });
    if (!startup.createObjects())
        return 0;
    return startup.run();
}
