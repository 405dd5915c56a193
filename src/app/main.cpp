#include "app/Startup.h"

#include "platform/messages/MessageBoxes.h"
#include "platform/messages/StderrMessageBoxes.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv) {
    TerminationSignals::block();
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlanx"));
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        MessageBoxes::install(std::make_unique<StderrMessageBoxes>());
    Startup startup;
    TerminationSignals::onSignal([&startup] { startup.closeOnRequest(); });
    if (!startup.createObjects())
        return 0;
    return startup.run();
}
