#pragma once

#include <QStringList>
#include <functional>
#include <memory>

class QLocale;
class TDM;
class TDM2;
class TForm2;
class TFormCadCaps;

// Creates the module's four long-lived objects in their fixed order and destroys them in reverse: the
// screen first (it reads the settings the data modules need), then DM, the hidden tutorial window, DM2.
class Startup {
public:
    // What a test puts in place of this machine's settings file and databases; the program leaves it empty.
    struct Seam {
        // Instead of the screen's create step, which reads QUINTARA.INI beside the program.
        std::function<void(TFormCadCaps&)> screenCreate;
        // After each data module's create step: where its connections point.
        std::function<void(TDM&)> dataModuleCreated;
        std::function<void(TDM2&)> dataModule2Created;
    };

    explicit Startup(Seam seam = {});
    ~Startup();

    // What the application needs before any window: its name for message boxes (window captions stay as the
    // screens give them, nothing appended), the toolkit's own texts in Portuguese, the Brazilian forms of dates
    // and numbers on a machine whose locale names no language, and the application-wide key routing and focus
    // tracking of the controls.
    static void prepareApplication();
    // Loads the toolkit's translations (standard buttons, edit menus) for the locale; false when there are
    // none, and the toolkit then speaks English.
    static bool loadToolkitTranslations(const QLocale& locale);

    // False when the program must end at once (the settings file is missing): no data module exists then.
    bool createObjects();
    // Shows the main window and runs the event loop until it closes.
    int run();
    // Closes the program as the user would (a signal from the system): an open help window first, then
    // the main window, whose close applies what is pending.
    void closeOnRequest();

    // For tests: the order in which the objects were created.
    const QStringList& creationOrder() const { return created_; }

private:
    Seam seam_;
    std::unique_ptr<TFormCadCaps> form_;
    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TDM2> dm2_;
    QStringList created_;
};
