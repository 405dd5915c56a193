#include "screens/registration/UCadMatP.h"
#include "screens/tutorial/UnitDOC.h"

#include <QPointer>

// A fresh window each time, so that every opening starts from the stored placement and pages. Form2 refers to
// it while it lives, then to the window it referred to before.
void TFormCadCaps::ManualdeOperao1Click() {
    const QPointer<TForm2> previous = Form2;
    auto* window = new TForm2(this);
    Form2 = window;
    connect(window, &QObject::destroyed, [previous] {
        if (!Form2)
            Form2 = previous;
    });
    window->exec();
    window->deleteLater();
}
