/*
 * Opens the help window from the registration screen's menu action. The step runs from a
 * zero-delay timer, which fires inside the window's modal loop once the window is modal, active
 * and its tutorial data is being edited; the guard closes the window however the step ends.
 */
#include "HelpWindowSteps.h"

#include "Desktop.h"

#include "data/udm.h"
#include "screens/registration/UCadMatP.h"
#include "screens/tutorial/UnitDOC.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

void HelpWindowSteps::open(const std::function<void(TForm2&)>& whileOpen) {
    const QPointer<TForm2> before = Form2;
    QObject scope; // ends the timer with this call if no modal loop ever ran it
    bool ran = false;
    QTimer::singleShot(0, &scope, [&] {
        const auto closeIfStillOpen = qScopeGuard([] {
            if (auto* open = qobject_cast<TForm2*>(QApplication::activeModalWidget()))
                open->close();
        });
        QTRY_VERIFY(Form2 != before && Form2->isModal() && DM->Tutorial.isEditing());
        const QPointer<TForm2> window = Form2;
        QTRY_VERIFY(window->isActiveWindow());
        ran = true;
        whileOpen(*window);
        if (QTest::currentTestFailed())
            return;
        Desktop::key(QStringLiteral("alt+F4"));
        QTRY_VERIFY(!window || !window->isVisible());
    });
    FormCadCaps->ManualdeOperao1->trigger();
    // ran stays false if the timer never fired.
    QVERIFY(ran);
}
