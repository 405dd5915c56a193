#include "Startup.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ProgramEndRequested.h"
#include "screens/registration/UCadMatP.h"
#include "screens/tutorial/UnitDOC.h"

#include <QApplication>

Startup::Startup() = default;

Startup::~Startup() {
    dm2_.reset();
    form2_.reset();
    dm_.reset();
    form_.reset();
}

// An error in a create handler is shown and start-up goes on with the next object.
void Startup::guarded(const std::function<void()>& createHandler) {
    try {
        createHandler();
    } catch (const ProgramEndRequested&) {
        throw;
    } catch (const DbError& error) {
        MessageBoxes::current().showException(error.message());
    } catch (const std::exception& error) {
        MessageBoxes::current().showException(QString::fromLocal8Bit(error.what()));
    }
}

bool Startup::createObjects() {
    form_ = std::make_unique<TFormCadCaps>();
    FormCadCaps = form_.get();
    created_ << QStringLiteral("FormCadCaps");
    try {
        guarded([this] { form_->FormCreate(); });
    } catch (const ProgramEndRequested&) {
        return false;
    }

    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    created_ << QStringLiteral("DM");
    guarded([this] { dm_->DataModuleCreate(); });

    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    created_ << QStringLiteral("Form2");

    dm2_ = std::make_unique<TDM2>();
    DM2 = dm2_.get();
    created_ << QStringLiteral("DM2");
    guarded([this] { dm2_->DataModuleCreate(); });
    return true;
}

int Startup::run() {
    form_->show();
    return QApplication::exec();
}
