#include "app/Startup.h"

#include "platform/ui/MessageBoxes.h"
#include "platform/ui/StderrMessageBoxes.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv) {
    TerminationSignals::block();
    QApplication application(argc, argv);
    Startup::prepareApplication();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        MessageBoxes::install(std::make_unique<StderrMessageBoxes>());
    Startup startup;
    TerminationSignals::onSignal([&startup] { startup.closeOnRequest(); });
    if (!startup.createObjects())
        return 0;
    return startup.run();
}
