#include "UCadMatP.h"

#include "settings/LoadSuiteSettings.h"

#include <QGuiApplication>
#include <QScreen>

TFormCadCaps* FormCadCaps = nullptr;

TFormCadCaps::TFormCadCaps(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormCadCaps"));
    setWindowTitle(QStringLiteral("  Cadastro de Fitoterápicos"));
}

TFormCadCaps::~TFormCadCaps() {
    if (FormCadCaps == this)
        FormCadCaps = nullptr;
}

void TFormCadCaps::FormCreate() {
    resize(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadSuiteSettings();
}
