// The captions the window manager shows: the screens' own, with nothing of the toolkit's appended.
#include "Desktop.h"
#include "HelpWindowSteps.h"
#include "ScreenFixture.h"

#include "app/Startup.h"
#include "screens/tutorial/UnitDOC.h"

#include <QtTest>

class WindowCaptionTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreTheScreensOwn() {
        // Application setup runs before the fixture, so both windows are made as the program makes
        // them. The captions are compared whole, including the two leading spaces of the
        // registration screen's caption.
        Startup::prepareApplication();
        ScreenFixture screen;
        screen.startLoggedIn();
        QCOMPARE(Desktop::caption(&screen.form()), QStringLiteral("  Cadastro de Fitoterápicos"));
        HelpWindowSteps::open(
            [](TForm2& window) { QCOMPARE(Desktop::caption(&window), QStringLiteral("Manual do QUINTARA")); });
    }
};

int main(int argc, char** argv) {
    return Desktop::runTests<WindowCaptionTest>(argc, argv);
}

#include "WindowCaptionTest.moc"
