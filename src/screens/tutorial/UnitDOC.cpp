#include "screens/tutorial/UnitDOC.h"

#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/EventHooks.h"
#include "screens/tutorial/PageNumberLabel.h"
#include "screens/tutorial/PlacementFileError.h"
#include "screens/tutorial/TutorialPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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
    // No cancel or default button: Enter never closes the window, Esc closes it as its close box does.
    DialogRoles::of(this);
    EventHooks::on(this).OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
        if (key != Qt::Key_Escape || modifiers != Qt::NoModifier)
            return;
        handled = true;
        close();
    };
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
    placement_.reset();
    QDialog::closeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

// The window manager frames a shown window a little later, and the window system may report the frame in
// steps; the placement follows each new frame until the window closes.
bool TForm2::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ActivationChange:
    case QEvent::UpdateRequest:
        if (placement_ && isFramed() && frameMargins() != placedWithin_ && !placing_) {
            placing_ = true;
            QTimer::singleShot(0, this, [this] {
                placing_ = false;
                if (placement_)
                    placeFrame();
            });
        }
        break;
    default:
        break;
    }
    return handled;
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

QMargins TForm2::frameMargins() const {
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

// A frame with a side below zero is one the window system has not finished measuring.
bool TForm2::isFramed() const {
    const QMargins frame = frameMargins();
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

int TForm2::outerHeight() const {
    return height() + frameMargins().top() + frameMargins().bottom();
}

int TForm2::outerWidth() const {
    return width() + frameMargins().left() + frameMargins().right();
}

void TForm2::setOuterHeight(int height) {
    resize(width(), height - frameMargins().top() - frameMargins().bottom());
}

void TForm2::setOuterWidth(int width) {
    resize(width - frameMargins().left() - frameMargins().right(), height());
}

QPoint TForm2::outerPosition() const {
    return geometry().topLeft() - QPoint(frameMargins().left(), frameMargins().top());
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

// The stored values are the outer frame's, brought back onto the screens when they would put the window out of
// reach. Until the window manager has framed the window its frame is unknown: the placement is applied again
// when the frame is there, so that the window stands where it was and no frame is counted twice.
void TForm2::applyPlacement(const TutorialPlacement& placement) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    placement_ = std::make_unique<TutorialPlacement>(placement.reachableOn(areas));
    placeFrame();
}

void TForm2::placeFrame() {
    const QMargins frame = isFramed() ? frameMargins() : QMargins();
    placedWithin_ = frame;
    setGeometry(placement_->left + frame.left(), placement_->top + frame.top(),
                placement_->width - frame.left() - frame.right(), placement_->height - frame.top() - frame.bottom());
}

// A file that cannot be written is reported; it never keeps the window from closing.
void TForm2::writePlacement() const {
    const QPoint frameTopLeft = outerPosition();
    TutorialPlacement placement;
    placement.top = frameTopLeft.y();
    placement.left = frameTopLeft.x();
    placement.height = outerHeight();
    placement.width = outerWidth();
    try {
        placement.write(TutorialPlacement::localPath());
    } catch (const PlacementFileError& error) {
        MessageBoxes::current().show(error.message());
    }
}
