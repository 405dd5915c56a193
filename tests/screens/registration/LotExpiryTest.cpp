// Stock lots past or near their expiry: coloured in the lot list, and an expired one taken only on purpose.
#include "ControlsTestMain.h"
#include "EditingSteps.h"
#include "Rows.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "screens/registration/LotExpiry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Taken from the clock at start, so the seeded lots keep their state whenever the tests run. Ten
// days ago is Past, ten days ahead is Near, and two hundred days ahead is Valid, per the
// boundaries in expiryStates.
const QDate Today = QDate::currentDate();
const QDate Expired = Today.addDays(-10);
const QDate Near = Today.addDays(10);
const QDate Valid = Today.addDays(200);
} // namespace

class ExpiredLotTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    DBGrid* grid() { return form().GradeCompra; }
    MessageRecorder& messages() { return screen->messages(); }
    // Raw bytes of a column in the component row being edited.
    QByteArray componentValue(const char* column) { return DM->Componentes.fieldByName(column).asBytes(); }
    // Every seeded lot belongs to component 000001 and has the same laboratory.
    void seedLot(const QByteArray& lot, const QByteArray& supplier, QDate expiry) {
        Rows::insert(screen->server(), "ESTLOTE", {"CODIGO", "LOTE", "FORNECEDOR", "VALIDADE", "LABORATORIO"},
                     {QByteArray("000001"), lot, supplier, expiry, QByteArray("Lab")});
    }
    // L1 expired, L2 near its expiry, L3 valid: the list's lot order.
    void startWithLots() {
        // The component starts with supplier "Antigo" and no lot, so the tests can tell whether a
        // lot's supplier was copied in.
        EditingSteps::seedComponent(*screen, "000001", "Camomila", {{"FORNECEDOR", QByteArray("Antigo")}});
        seedLot("L1", "Vencido", Expired);
        seedLot("L2", "Quase", Near);
        seedLot("L3", "Novo", Valid);
        EditingSteps::startEditing(*screen);
    }
    void typeLot(const QString& lot) {
        EditingSteps::typeOver(form().DBEdit5, lot);
        EditingSteps::press(Qt::Key_Return);
    }
    // The exact text expected in the confirmation, with lines separated by carriage returns and
    // the date as day/month/four-digit year. For L1 the date is ten days before today.
    static QString question(const QString& lot, QDate expiry) {
        return QStringLiteral("O lote %1 venceu em %2.\rMatéria prima vencida não deve ser usada na manipulação.\r"
                              "Deseja usar este lote assim mesmo?")
            .arg(lot, expiry.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // Calls the grid's draw handler directly, starting from white and dark green. A dark-green
    // result means the handler left that row's text colour as it was.
    QColor textColourOf(int row) {
        QColor background = Qt::white, text = Qt::darkGreen;
        grid()->OnDrawColumnCell(row, false, background, text);
        return text;
    }
    // The user's two answers to the question.
    static void answers() {
        // Shared rows for the two confirmation tests; the answer is stored in the recorder before
        // the question is asked.
        QTest::addColumn<bool>("answer");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }
    QColor backgroundOf(int row) {
        // Reads the colour actually painted. It samples a pixel at the vertical middle of the
        // row's first cell, three pixels in from the cell's right edge.
        const QImage image = grid()->viewport()->grab().toImage();
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 0));
        return QColor(image.pixel(cell.right() - 3, cell.center().y()));
    }

private slots:
    void init() { screen = std::make_unique<ScreenFixture>(); }
    void cleanup() { screen.reset(); }

    void expiryStates_data() {
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<int>("state");
        // The boundaries are −1 day Past, 0 and 30 days Near, and 31 days Valid, so Near covers
        // today through 30 days ahead inclusive.
        QTest::newRow("yesterday") << -1 << int(LotExpiry::State::Past);
        QTest::newRow("today") << 0 << int(LotExpiry::State::Near);
        QTest::newRow("in 30 days") << 30 << int(LotExpiry::State::Near);
        QTest::newRow("in 31 days") << 31 << int(LotExpiry::State::Valid);
    }
    void expiryStates() {
        QFETCH(int, daysLeft);
        QFETCH(int, state);
        // A fixed date, so the boundaries don't depend on the clock.
        const QDate today(2027, 2, 20);
        QCOMPARE(int(LotExpiry::of(today.addDays(daysLeft), today)), state);
    }

    void theListColoursExpiredAndNearLots() {
        startWithLots();
        typeLot(QStringLiteral("L0")); // no such lot: the list opens on the first
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        QCOMPARE(DM->EstLote.fieldByName("LOTE").asBytes(), QByteArray("L1"));
        // Only the selected row gets the state colour as its background; row 1, unselected, keeps
        // the palette's base colour. Text colour, by contrast, follows each row's own state.
        QTRY_COMPARE(backgroundOf(0), LotExpiry::PastColour); // the selected row
        QCOMPARE(backgroundOf(1), grid()->palette().color(QPalette::Base));
        QCOMPARE(textColourOf(0), LotExpiry::PastColour);
        QCOMPARE(textColourOf(1), LotExpiry::NearColour);
        QCOMPARE(textColourOf(2), QColor(Qt::darkGreen)); // the grid's own colour
        // Moving to L2 gives that row the Near background once it is selected.
        EditingSteps::press(Qt::Key_Down);
        QTRY_COMPARE(backgroundOf(1), LotExpiry::NearColour);
        // Browsing the list never asks about an expired lot; the question comes only when a lot is
        // taken.
        QVERIFY(messages().questions.isEmpty());
    }

    // The legend names each colour in that colour, next to a swatch of it, between the list and its buttons.
    void theListExplainsItsColours() {
        startWithLots();
        typeLot(QStringLiteral("L0"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        QWidget* legend = form().PainelCompras->findChild<QWidget*>(QStringLiteral("LegendaLotes"));
        QVERIFY(legend && legend->isVisible());
        // The legend must sit below the grid, end above BitBtn1, and lie wholly inside the panel.
        QVERIFY(legend->geometry().top() >= grid()->geometry().bottom());
        QVERIFY(legend->geometry().bottom() < form().BitBtn1->geometry().top());
        QVERIFY(form().PainelCompras->rect().contains(legend->geometry()));
        QMap<QString, QColor> words;
        QList<QColor> swatches;
        // Labels with no text are the swatches and are read by their background colour; the others
        // are words and are read by their text colour.
        for (const QLabel* label : legend->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                swatches << label->palette().color(QPalette::Window);
            else
                words.insert(label->text(), label->palette().color(QPalette::WindowText));
        }
        QCOMPARE(words.value(QStringLiteral("Lote vencido")), LotExpiry::PastColour);
        QCOMPARE(words.value(QStringLiteral("Vence em até 30 dias")), LotExpiry::NearColour);
        // The swatches are compared in order: the Past colour first, then Near.
        QCOMPARE(swatches, (QList<QColor>{LotExpiry::PastColour, LotExpiry::NearColour}));
    }

    void anExpiredLotChosenInTheListIsTakenOnlyWhenConfirmed_data() { answers(); }
    void anExpiredLotChosenInTheListIsTakenOnlyWhenConfirmed() {
        QFETCH(bool, answer);
        startWithLots();
        // L2 is not the first lot, so typing it opens the list on it; pressing Up then selects the
        // expired L1.
        typeLot(QStringLiteral("L2"));
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        EditingSteps::press(Qt::Key_Up);
        // Set before Enter, because the question is asked while Enter is being handled.
        messages().answer = answer;
        EditingSteps::press(Qt::Key_Return);
        // The question must be asked with No as its default button.
        QCOMPARE(messages().questionsDefaultNo, QStringList{question(QStringLiteral("L1"), Expired)});
        // On Sim, L1 and its supplier are taken and the list closes.
        if (answer) {
            QTRY_VERIFY(form().PainelCompras->isHidden());
            QCOMPARE(componentValue("LOTE"), QByteArray("L1"));
            QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Vencido"));
            return;
        }
        // still choosing: the near lot is taken without a question
        QVERIFY(form().PainelCompras->isVisible());
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        // On Não, the list stays open and the component still has its own supplier.
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
        EditingSteps::press(Qt::Key_Down);
        EditingSteps::press(Qt::Key_Return);
        QTRY_VERIFY(form().PainelCompras->isHidden());
        // Still one question in all: taking the near lot asked nothing more.
        QCOMPARE(messages().questions.size(), 1);
        QCOMPARE(componentValue("LOTE"), QByteArray("L2"));
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Quase"));
    }

    void anExpiredFirstLotTypedIsTakenOnlyWhenConfirmed_data() { answers(); }
    void anExpiredFirstLotTypedIsTakenOnlyWhenConfirmed() {
        QFETCH(bool, answer);
        startWithLots();
        messages().answer = answer;
        // L1 is the first lot in the list, which is taken as soon as it is typed, so the expiry
        // question comes at once.
        typeLot(QStringLiteral("L1"));
        QTRY_COMPARE(messages().questionsDefaultNo, QStringList{question(QStringLiteral("L1"), Expired)});
        if (answer) {
            // On Sim, focus moves straight to the next field without the list opening.
            QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("DBEditValidadeProdManip"));
            QVERIFY(form().PainelCompras->isHidden());
            QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Vencido"));
            return;
        }
        // declined: the list shows the lots, on the one typed, to choose another or none
        QTRY_COMPARE(EditingSteps::focusName(), QStringLiteral("GradeCompra"));
        // On Não, the list opens positioned on the lot just refused.
        QCOMPARE(DM->EstLote.fieldByName("LOTE").asBytes(), QByteArray("L1"));
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
        EditingSteps::press(Qt::Key_Escape);
        QTRY_VERIFY(form().PainelCompras->isHidden());
        QCOMPARE(componentValue("LOTE"), QByteArray()); // the lot it had, none: the expired one is not kept
        QCOMPARE(componentValue("FORNECEDOR"), QByteArray("Antigo"));
    }
};

CONTROLS_TEST_MAIN(ExpiredLotTest)

#include "LotExpiryTest.moc"
