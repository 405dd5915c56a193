#include "UnitDOC.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Manual do QUINTARA"));
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}
