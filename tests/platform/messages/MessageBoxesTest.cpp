/*
 * Tests for MessageBoxes, which holds the message-box implementation currently in use: either a
 * MessageRecorder installed by a test, or the QtMessageBoxes set as the standard in initTestCase
 * and restored by installing nullptr in cleanup. The recorder tests check that each text lands in
 * the list for its kind and that confirm returns the recorder's answer field. The real-box tests
 * open a modal QMessageBox and answer it from a timer, because each call blocks until a button is
 * pressed.
 */
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// What answerNextBox read from the open box, kept for comparison after the blocking call returns.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

// Waits for the modal box to open, notes what it shows and presses one of its buttons (Enter for NoButton).
void answerNextBox(SeenBox& seen, QMessageBox::StandardButton press) {
    // The timer is parented to the application so it lives past this function. seen is captured by
    // reference and must stay alive until the box has been answered.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [&seen, press, poll] {
        // The box appears only after the blocking call enters its modal loop, so each tick checks
        // again until a box is active.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stops the timer and schedules its deletion before pressing anything, so each box is
        // answered exactly once.
        poll->stop();
        poll->deleteLater();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // standardButton turns each button into its enum value so the list can be compared with
        // the data row.
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        // NoButton presses Return instead, which shows which button is the default.
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(press)->click();
    });
    // Polls every 10 ms. The ticks are handled inside the modal loop that the coming call starts.
    poll->start(10);
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void recorderKeepsEachKindOfMessage();
    void recorderActsWhileTheBoxIsOpen();
    void installingNothingBringsBackTheRealBoxes();
    void realBoxShowsTheModuleText_data();
    void realBoxShowsTheModuleText();
};

// As the program on a screen does.
void MessageBoxesTest::initTestCase() {
    // Real boxes take this display name as their title, which realBoxShowsTheModuleText checks.
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlanx test"));
    MessageBoxes::setStandard(std::make_unique<QtMessageBoxes>());
}

void MessageBoxesTest::cleanup() {
    // Installing nullptr after each test brings back the standard boxes, as
    // installingNothingBringsBackTheRealBoxes checks.
    MessageBoxes::install(nullptr);
}

void MessageBoxesTest::recorderKeepsEachKindOfMessage() {
    MessageRecorder& recorder = MessageRecorder::installNew();
    QCOMPARE(&MessageBoxes::current(), &recorder);
    MessageBoxes::current().show(QStringLiteral("aviso"));
    MessageBoxes::current().showException(QStringLiteral("falha"));
    // answer starts out true, so this confirm says yes before the next line sets it to false.
    QVERIFY(MessageBoxes::current().confirm(QStringLiteral("apagar?")));
    recorder.answer = false;
    QVERIFY(!MessageBoxes::current().confirm(QStringLiteral("de novo?")));
    QVERIFY(!MessageBoxes::current().confirmDefaultNo(QStringLiteral("mesmo assim?")));

    QCOMPARE(recorder.shown, QStringList{QStringLiteral("aviso")});
    QCOMPARE(recorder.exceptions, QStringList{QStringLiteral("falha")});
    // A question asked with confirmDefaultNo is listed both here and in questionsDefaultNo.
    QCOMPARE(recorder.questions,
             (QStringList{QStringLiteral("apagar?"), QStringLiteral("de novo?"), QStringLiteral("mesmo assim?")}));
    QCOMPARE(recorder.questionsDefaultNo, QStringList{QStringLiteral("mesmo assim?")});

    // A second installNew makes a new recorder current, with empty lists.
    MessageRecorder& fresh = MessageRecorder::installNew();
    QCOMPARE(&MessageBoxes::current(), &fresh);
    QVERIFY(fresh.shown.isEmpty());
}

void MessageBoxesTest::recorderActsWhileTheBoxIsOpen() {
    MessageRecorder& recorder = MessageRecorder::installNew();
    QStringList seenDuringShow;
    // onShow runs after the text has been added to shown, and a message it shows in turn is
    // recorded as well.
    recorder.onShow = [&](const QString& text) {
        seenDuringShow = recorder.shown;
        MessageBoxes::current().showException(QStringLiteral("inside ") + text);
    };
    MessageBoxes::current().show(QStringLiteral("primeira"));
    QCOMPARE(seenDuringShow, QStringList{QStringLiteral("primeira")});
    QCOMPARE(recorder.exceptions, QStringList{QStringLiteral("inside primeira")});
}

void MessageBoxesTest::installingNothingBringsBackTheRealBoxes() {
    MessageRecorder::installNew();
    MessageBoxes::install(nullptr);
    QVERIFY(dynamic_cast<QtMessageBoxes*>(&MessageBoxes::current()));
}

// press and icon are stored as ints and cast back when the test uses them.
void MessageBoxesTest::realBoxShowsTheModuleText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("buttons");
    QTest::addColumn<bool>("answer");
    const QList<QMessageBox::StandardButton> ok{QMessageBox::Ok};
    const QList<QMessageBox::StandardButton> yesNo{QMessageBox::Yes, QMessageBox::No};
    QTest::newRow("message") << "show" << int(QMessageBox::Ok) << int(QMessageBox::NoIcon) << ok << true;
    QTest::newRow("exception") << "exception" << int(QMessageBox::Ok) << int(QMessageBox::Critical) << ok << true;
    QTest::newRow("question, yes") << "confirm" << int(QMessageBox::Yes) << int(QMessageBox::Question) << yesNo << true;
    QTest::newRow("question, no") << "confirm" << int(QMessageBox::No) << int(QMessageBox::Question) << yesNo << false;
    // Enter answers yes for confirm but no for confirmDefaultNo, because the two calls have
    // different default buttons.
    QTest::newRow("question, Enter") << "confirm" << int(QMessageBox::NoButton) << int(QMessageBox::Question) << yesNo
                                     << true;
    QTest::newRow("question defaulting to no, yes")
        << "confirmDefaultNo" << int(QMessageBox::Yes) << int(QMessageBox::Question) << yesNo << true;
    QTest::newRow("question defaulting to no, Enter")
        << "confirmDefaultNo" << int(QMessageBox::NoButton) << int(QMessageBox::Question) << yesNo << false;
}

void MessageBoxesTest::realBoxShowsTheModuleText() {
    QFETCH(QString, kind);
    QFETCH(int, press);
    QFETCH(int, icon);
    QFETCH(QList<QMessageBox::StandardButton>, buttons);
    QFETCH(bool, answer);
    // The text mixes a lone CR with CR LF, and the box must show both as LF.
    const QString text = QStringLiteral("Linha um\rLinha dois\r\nLinha três");
    QtMessageBoxes boxes;
    SeenBox seen;
    // The timer is set before the blocking call; the call itself lets it run.
    answerNextBox(seen, static_cast<QMessageBox::StandardButton>(press));

    // show and showException return no answer, so answered stays at the true those rows expect.
    bool answered = true;
    if (kind == u"show")
        boxes.show(text);
    else if (kind == u"exception")
        boxes.showException(text);
    else if (kind == u"confirm")
        answered = boxes.confirm(text);
    else
        answered = boxes.confirmDefaultNo(text);

    QCOMPARE(answered, answer);
    QCOMPARE(seen.text, QStringLiteral("Linha um\nLinha dois\nLinha três"));
    QCOMPARE(seen.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(int(seen.icon), icon);
    // Both lists are sorted because the box may order its buttons differently from the data row.
    std::sort(seen.buttons.begin(), seen.buttons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(seen.buttons, buttons);
}

// Uses a full application, because real QMessageBox widgets are shown.
QTEST_MAIN(MessageBoxesTest)

#include "MessageBoxesTest.moc"
