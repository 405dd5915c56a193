/*
 * Prepares the process before any window, then creates the main screen, DM, Form2 and DM2 in that
 * order, each published through its global pointer and named in created_. The screen's create step
 * runs through SafeHandler, or is replaced by the Seam's screenCreate. Each data module's create
 * step also runs through SafeHandler, and the Seam's matching hook, when set, runs after it. The
 * destructor resets them in reverse (DM2, Form2, DM, screen), so each object goes before the ones
 * created ahead of it. closeOnRequest closes any modal widget first and retries on the next
 * event-loop turn until none is left.
 */
#include "app/Startup.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/messages/ProgramEndRequested.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/ControlEvents.h"
#include "screens/registration/UCadMatP.h"
#include "screens/tutorial/UnitDOC.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

Startup::Startup(Seam seam) : seam_(std::move(seam)) {}

Startup::~Startup() {
    dm2_.reset();
    form2_.reset();
    dm_.reset();
    form_.reset();
}

// The program speaks Portuguese whatever the machine's language: the toolkit's own texts come from its
// Brazilian translation, and a machine without a language (C/POSIX) shows dates and numbers the Brazilian way.
void Startup::prepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Vorlanx"));
    const QLocale brazilian(QLocale::Portuguese, QLocale::Brazil);
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(brazilian);
    loadToolkitTranslations(brazilian);
    ControlEvents::install();
}

bool Startup::loadToolkitTranslations(const QLocale& locale) {
    // Parented to the application so it lives as long as qApp does; when loading fails, the
    // unique_ptr deletes it instead.
    auto translator = std::make_unique<QTranslator>(qApp);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

bool Startup::createObjects() {
    form_ = std::make_unique<TFormCadCaps>();
    FormCadCaps = form_.get();
    created_ << QStringLiteral("FormCadCaps");
    try {
        // A ProgramEndRequested escaping the screen's create step ends start-up with false, before
        // DM or any later object exists.
        SafeHandler::run([this] { seam_.screenCreate ? seam_.screenCreate(*form_) : form_->FormCreate(); });
    } catch (const ProgramEndRequested&) {
        return false;
    }

    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    created_ << QStringLiteral("DM");
    SafeHandler::run([this] { dm_->DataModuleCreate(); });
    // The hook runs after DataModuleCreate, and bindDataSources comes after both, so the screen
    // binds to the module as the hook left it.
    if (seam_.dataModuleCreated)
        seam_.dataModuleCreated(*dm_);
    form_->bindDataSources();

    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    created_ << QStringLiteral("Form2");

    dm2_ = std::make_unique<TDM2>();
    DM2 = dm2_.get();
    created_ << QStringLiteral("DM2");
    SafeHandler::run([this] { dm2_->DataModuleCreate(); });
    if (seam_.dataModule2Created)
        seam_.dataModule2Created(*dm2_);
    return true;
}

int Startup::run() {
    form_->show();
    return QApplication::exec();
}

void Startup::closeOnRequest() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        // The retry captures this, so the Startup object must outlive the queued call; each pass
        // closes one modal widget, then the main window once none is left.
        QTimer::singleShot(0, [this] { closeOnRequest(); }); // once its modal loop has returned
        return;
    }
    if (form_)
        form_->close();
}
