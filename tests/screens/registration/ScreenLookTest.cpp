// What the registration screen looks like in its modes: disabled command buttons look disabled, read-only
// fields show their panel's colour, also the settings' screen colour.
#include "ControlsTestMain.h"
#include "ScreenFixture.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "settings/SuiteSettings.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
// Two colours are near when their red, green and blue differences add up to less than 60; alpha is
// ignored. For example, (0,0,128) and (20,20,140) differ by 52 and count as near.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
}

// Grabs the widget and scans its pixels row by row, stopping at the first near one. A widget with
// no pixels gives false.
bool showsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour))
                return true;
    return false;
}

// The colour shown inside the field, right of its text.
QColor fieldBackground(const QWidget* field) {
    // The image is grabbed from the parent over the field's geometry, then sampled 6 pixels in
    // from the right edge at half the height.
    const QImage image = field->parentWidget()->grab(field->geometry()).toImage();
    return image.pixelColor(image.width() - 6, image.height() / 2);
}
} // namespace

class ScreenLookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }

private slots:
    void init() { screen = std::make_unique<ScreenFixture>(); }
    void cleanup() { screen.reset(); }

    // Each button shows its caption colour while enabled. After Edit disables the buttons, that
    // colour must be gone from every pixel of each one.
    void disabledCommandButtonsLoseTheirCaptionColour() {
        screen->startLoggedIn();
        const QList<QPair<QPushButton*, QColor>> buttons{{form().botgradecomp, QColor(0, 0, 128)},
                                                         {form().botsinonimos, QColor(128, 0, 0)},
                                                         {form().BotPesqcomp, QColor(255, 0, 0)},
                                                         {form().BotFichaTec, QColor(128, 0, 0)},
                                                         {form().BotFecharComp, QColor(255, 0, 0)}};
        for (const auto& [button, colour] : buttons)
            QVERIFY2(button->isEnabled() && showsColour(button, colour), qPrintable(button->objectName()));
        form().DBNavigator1->button(DBNavigator::Button::Edit)->click();
        for (const auto& [button, colour] : buttons)
            QVERIFY2(!button->isEnabled() && !showsColour(button, colour), qPrintable(button->objectName()));
    }

    void readOnlyFieldsShowThePanelColour() {
        const QColor orange(255, 160, 0);
        // With this stored screen colour, the test expects the three read-only fields to be near
        // orange both while browsing and while editing.
        SuiteSettings::instance().store(SuiteSettings::ScreenColourLabel, "$0000A0FF");
        screen->seedComponent("000001", "Camomila");
        screen->startLoggedIn();
        // false comes first, because the Edit click in the second pass leaves the record in edit
        // from then on.
        for (const bool editing : {false, true}) {
            if (editing)
                form().DBNavigator1->button(DBNavigator::Button::Edit)->click();
            for (const DBEdit* field : {form().DBEdit50, form().DBEditFornecedor, form().DBECValidade})
                QVERIFY2(near(fieldBackground(field), orange),
                         qPrintable(field->objectName() + (editing ? " editing: " : " browsing: ") +
                                    fieldBackground(field).name()));
        }
    }
};

CONTROLS_TEST_MAIN(ScreenLookTest)

#include "ScreenLookTest.moc"
