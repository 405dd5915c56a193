#include "UnitDOC.h"

#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DialogRoles.h"
#include "screens/tutorial/PageNumberLabel.h"
#include "screens/tutorial/PlacementFileError.h"
#include "screens/tutorial/TutorialPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

TForm2* Form2 = nullptr;

namespace {
// W / 2 to the nearest whole number, a half going to the even neighbour: 513 gives 256, 515 gives 258.
int halfToEven(int whole) {
    int half = whole >> 1; // rounds down, also below zero
    if ((whole & 1) != 0 && (half & 1) != 0)
        ++half;
    return half;
}
} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent), beep([] { QApplication::beep(); }) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Manual do QUINTARA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Light)); // the button-highlight colour
    setPalette(colours);
    setAutoFillBackground(true);
    // No cancel or default button: Esc and Enter never close the window by themselves.
    DialogRoles::of(this);
    buildTitle();
    buildPageText();
    buildPageButtons();
    buildWarning();
    LabelPagina = new PageNumberLabel(this, BitBtn2, BitBtn1);
    bindPageControls();
    resize(513, 272);
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

// ---- window lifecycle

// Activation runs once the window has appeared, from the event loop (inside the modal loop when modal).
void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activationScheduled_ || event->spontaneous())
        return;
    activationScheduled_ = true;
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    QTimer::singleShot(0, this, [this] { SafeHandler::run([this] { FormActivate(); }); });
}

// The close box: the window closes whatever FormClose meets.
void TForm2::closeEvent(QCloseEvent* event) {
    SafeHandler::run([this] { FormClose(); });
    activationScheduled_ = false;
    QDialog::closeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TForm2::FormActivate() {
    bindPageControls();
    applyPlacement(readPlacement());
    openPagesOfSubject();
    if (DM->Tutorial.isEmpty())
        startFirstPage();
    enablePageButtons();
    DM->Tutorial.edit();
}

void TForm2::FormClose() {
    try {
        DM->Tutorial.post();
    } catch (const std::exception&) {
        // a page that cannot be stored at closing is given up without a word
    }
    writePlacement();
    DM->Tutorial.close();
}

void TForm2::FormResize() {
    const int height = outerHeight();
    const int width = outerWidth();
    const int half = halfToEven(width);
    DBRichEdit1->setGeometry(6, 64, width - 24, height - 130);
    DBEdit1->setGeometry(6, 6, width - 24, 51);
    BitBtn2->setGeometry(2, height - 60, half - 11, 21);
    BitBtn1->setGeometry(half - 8, height - 60, half - 11, 21);
}

// ---- placement

int TForm2::outerHeight() const {
    return frameGeometry().height();
}

int TForm2::outerWidth() const {
    return frameGeometry().width();
}

void TForm2::setOuterHeight(int height) {
    resize(width(), height - (outerHeight() - this->height()));
}

void TForm2::setOuterWidth(int width) {
    resize(width - (outerWidth() - this->width()), height());
}

// A file that cannot be read or created is reported, and the window takes the default placement.
TutorialPlacement TForm2::readPlacement() const {
    try {
        return TutorialPlacement::read(TutorialPlacement::localPath());
    } catch (const PlacementFileError& error) {
        MessageBoxes::current().show(error.message());
        return {};
    }
}

void TForm2::applyPlacement(const TutorialPlacement& placement) {
    move(x(), placement.top);
    move(placement.left, y());
    setOuterHeight(placement.height);
    setOuterWidth(placement.width);
}

// A file that cannot be written is reported; it never keeps the window from closing.
void TForm2::writePlacement() const {
    TutorialPlacement placement;
    placement.top = y();
    placement.left = x();
    placement.height = outerHeight();
    placement.width = outerWidth();
    try {
        placement.write(TutorialPlacement::localPath());
    } catch (const PlacementFileError& error) {
        MessageBoxes::current().show(error.message());
    }
}
