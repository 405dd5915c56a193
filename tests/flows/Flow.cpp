/*
 * Drives the registration screen as a person would, taking each step either by mouse clicks or by
 * keys according to the Way chosen at construction. The constructor seeds the server through the
 * ScreenFixture, installs real message boxes and starts a 30 ms watch. start() then adds the
 * dollar rate and user, builds the form and logs in. The step helpers (press, goTo, leaveTo,
 * typeInto, choose, search) each branch on way_ and send the step through Desktop. From the watch,
 * answerOpenBox records every modal QMessageBox and answers it with the next key queued by
 * answerBoxes, or with Escape when none is queued.
 */
#include "Flow.h"

#include "Desktop.h"
#include "EditingSteps.h"
#include "Rows.h"

#include "app/Startup.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace {
// The navigator's keys as xdotool names them, in button order.
const char* const NavigatorKeys[] = {"ctrl+Home",   "Prior", "Next", "ctrl+End", "Insert",
                                     "ctrl+Delete", "F2",    "F10",  "F9",       "F5"};
// Enough Enter presses to walk every field of the record.
constexpr int FieldsInTheWalk = 12;

// Component 000001 carries its cost, multiplier, divisor and lot L100, and gets two ESTLOTE stock
// lots: L100, which repeats the component's own lot, supplier and expiry, and a second lot, L200.
void seedCamomila(ScreenFixture& screen) {
    EditingSteps::seedComponent(screen, "000001", "Camomila",
                                {{"CUSTOUNITR", EditingSteps::number("0.085")},
                                 {"MULTIPLICADOR", EditingSteps::number("2.5")},
                                 {"DIVISORUNID", EditingSteps::number("1")},
                                 {"LOTE", QByteArray("L100")},
                                 {"FORNECEDOR", QByteArray("Flora Viva")},
                                 {"VALIDADE", QDate(2027, 3, 31)}});
    // Both inserts below give their values in this column order.
    const QList<QByteArray> columns{"CODIGO", "LOTE", "FORNECEDOR", "VALIDADE", "LABORATORIO"};
    Rows::insert(
        screen.server(), "ESTLOTE", columns,
        {QByteArray("000001"), QByteArray("L100"), QByteArray("Flora Viva"), QDate(2027, 3, 31), QByteArray("Lab")});
    Rows::insert(
        screen.server(), "ESTLOTE", columns,
        {QByteArray("000001"), QByteArray("L200"), QByteArray("Verde Campo"), QDate(2028, 1, 15), QByteArray("Lab")});
}
} // namespace

// Everything here only seeds rows. The dollar rate, the user and the form itself wait for start().
Flow::Flow(Way way) : way_(way), screen_(std::make_unique<ScreenFixture>()) {
    // the program's own language settings, not the tests' pinned ones: the machine's locale decides
    QLocale::setDefault(QLocale::system());
    Startup::prepareApplication();
    // Real boxes are what answerOpenBox looks for as the active modal QMessageBox. The destructor
    // takes them away again with nullptr.
    MessageBoxes::install(std::make_unique<QtMessageBoxes>());
    seedCamomila(*screen_);
    screen_->seedComponent("000002", "Malva");
    for (const char* group : {"A", "B"})
        Rows::insert(screen_->server(), "GRUPOSF", {"GRUPO"}, {QByteArray(group)});
    // A Qt timer also fires inside a box's own modal loop, so a box gets answered while the step
    // that opened it is still blocked.
    connect(&boxWatch_, &QTimer::timeout, this, &Flow::answerOpenBox);
    boxWatch_.start(30);
}

// A flow that failed half-way may leave an edit open: closing the window then asks, and nobody would answer.
Flow::~Flow() {
    // Stopped first, so no key is sent to a box while the fixture is being torn down.
    boxWatch_.stop();
    // A recorder takes over the boxes before the window goes away, so a three-way question asked
    // on closing is answered No without a window.
    MessageRecorder::installNew().threeWayAnswer = MessageBoxes::Answer::No;
    screen_.reset();
    // Uninstalled only after the fixture is gone, so the recorder is still in place for any
    // question the closing asks.
    MessageBoxes::install(nullptr);
}

void Flow::start() {
    // Decimal{545, 2} is 5.45.
    screen_->seedDollarRate(Decimal{545, 2});
    screen_->seedUser("ANA", "123");
    screen_->createObjects();
    screen_->showAndActivate();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    screen_->typeLogin("ANA", "123");
    QTRY_VERIFY(!form().PainelLogin->isVisible());
    // After login the focus sits on DBEdit1, the field from which goTo's walk by Enter starts.
    QTRY_COMPARE(focusName(), QStringLiteral("DBEdit1"));
}

void Flow::press(DBNavigator::Button which) {
    // NavigatorKeys is indexed by the enum's value, so the array must keep the buttons' order. For
    // example, button 2 sends "Next".
    if (way_ == Way::Mouse)
        Desktop::click(form().DBNavigator1->button(which));
    else
        key(QString::fromLatin1(NavigatorKeys[int(which)]));
}

void Flow::goTo(QWidget* field) {
    if (way_ == Way::Mouse) {
        Desktop::click(field);
        // A focused child is accepted too, for a field whose inner editor takes the focus.
        QTRY_VERIFY(field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()));
        return;
    }
    // Each round stops once the focus is on the field or inside it, or else presses Enter. After
    // FieldsInTheWalk presses without arriving, the step fails.
    for (int step = 0; step < FieldsInTheWalk; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == field || field->isAncestorOf(focus))
            return;
        key(QStringLiteral("Return"));
        // Waiting for the focus to move, or for a box to open, makes sure the next round reads the
        // focus after this Enter was handled. An open box ends the walk and is left for the
        // caller.
        QTRY_VERIFY(QApplication::focusWidget() != focus || QApplication::activeModalWidget());
        if (QApplication::activeModalWidget())
            return;
    }
    QFAIL(qPrintable(QStringLiteral("Enter never reached %1").arg(field->objectName())));
}

void Flow::leaveTo(QWidget* next) {
    if (way_ == Way::Mouse)
        Desktop::click(next);
    else
        key(QStringLiteral("Return"));
}

void Flow::typeInto(QWidget* field, const QString& text) {
    goTo(field);
    // Selecting all first makes the typed text replace the old text instead of joining it.
    key(QStringLiteral("ctrl+a"));
    type(text);
    // A DBComboBox is read through currentText(). Any other field is read through its "text"
    // property.
    const auto shown = [field] {
        if (auto* combo = qobject_cast<DBComboBox*>(field))
            return combo->currentText();
        return field->property("text").toString();
    };
    // Polls until the field shows exactly the typed text, so the next step doesn't start before
    // the keystrokes have been handled.
    QTRY_COMPARE(shown(), text);
}

void Flow::key(const QString& combination) {
    Desktop::key(combination);
}

void Flow::type(const QString& text) {
    Desktop::type(text);
}

void Flow::choose(QWidget* button, const QString& keys) {
    if (way_ == Way::Mouse)
        Desktop::click(button);
    else
        key(keys);
}

void Flow::closeWindow() {
    key(QStringLiteral("alt+F4"));
}

void Flow::search(const QString& prefix) {
    // Pesquisar by a click on BotPesqcomp, or by alt+q.
    choose(form().BotPesqcomp, QStringLiteral("alt+q"));
    QTRY_VERIFY(form().NomeComponente->hasFocus());
    type(prefix);
    // The prefix must be shown in full before Enter runs the search.
    QTRY_COMPARE(form().NomeComponente->text(), prefix);
    key(QStringLiteral("Return"));
}

void Flow::answerBoxes(const QStringList& keys) {
    // Replaces any keys still queued from earlier.
    answers_ = keys;
}

// Runs inside a box's own modal loop, from the watch's timer, once the box holds the keyboard.
void Flow::answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box is skipped when it was already answered, or when it doesn't yet hold the keyboard,
    // since a key sent then would go elsewhere. The QPointer turns null once its box is destroyed.
    if (!box || box == answered_ || !box->isActiveWindow())
        return;
    answered_ = box;
    boxTexts << box->text();
    QStringList captions;
    for (QAbstractButton* button : box->buttons())
        captions << button->text() + (button == box->defaultButton() ? QStringLiteral("*") : QString());
    captions.sort();
    boxButtons << captions.join(QLatin1Char('/'));
    // A box nobody asked for is noted and closed with Escape, so the flow is not left stuck inside
    // its modal loop.
    if (answers_.isEmpty()) {
        unexpectedBoxes << box->text();
        key(QStringLiteral("Escape"));
        return;
    }
    // Keys are used up in the order they were queued, one per box.
    key(answers_.takeFirst());
}

QByteArray Flow::stored(const QByteArray& sql) {
    return Rows::single(screen_->server(), sql);
}

QString Flow::focusName() const {
    return EditingSteps::focusName();
}
