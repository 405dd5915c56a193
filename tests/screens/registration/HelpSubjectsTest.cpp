// Which help subject each control sets, exactly as the tutorial pages are stored: right-clicks set it before
// any menu opens, entering and mouse moves set it too.
#include "ControlsTestMain.h"
#include "ScreenFixture.h"

#include "platform/text/Win1252.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "screens/tutorial/HelpSubject.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

namespace {
// A marker written into HelpSubject before each row acts, so a row that still finds it afterwards
// proves the event left the subject alone.
const QByteArray Untouched = "ANTERIOR";

// The widget the mouse is really over: a scroll area's viewport, one of the navigator's buttons.
QWidget* underTheMouse(QWidget* control) {
    // Events sent to the navigator frame or to a scroll area itself would miss the child that
    // really gets the mouse. For the navigator that child is its Insert button, and for a scroll
    // area it is the viewport.
    if (auto* navigator = qobject_cast<DBNavigator*>(control))
        return navigator->button(DBNavigator::Button::Insert);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        return area->viewport();
    return control;
}

// The point is in the target's own coordinates, and mapToGlobal supplies the screen position the
// event also carries. sendEvent delivers the event at once, so the control's handler has run
// before this returns.
void rightClick(QWidget* control, const QPoint& at) {
    QWidget* target = underTheMouse(control);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

// A move with no button held, sent to the same child widget that a right-click would reach.
void moveMouse(QWidget* control, const QPoint& at) {
    QWidget* target = underTheMouse(control);
    QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Closes popups one at a time until none is active, because closing one can leave another active.
// Without this, a menu opened by one row would still hold input in the next.
void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
} // namespace

class HelpSubjectsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;
    // HelpSubject as it stood when PopupMenu1 was about to show. It proves the subject was set
    // before the menu opened, not only after it.
    QByteArray subjectWhenMenuOpened;

    TFormCadCaps& form() { return screen->form(); }
    // HelpSubject holds Windows-1252 bytes, so it is converted before being compared with the
    // accented literals.
    static QString currentSubject() { return Win1252::toUnicode(HelpSubject); }

private slots:
    // One screen serves every test function, with no per-test init. State carries from one test to
    // the next, and the first test relies on the focus the login leaves.
    void initTestCase() {
        screen = std::make_unique<ScreenFixture>();
        screen->startLoggedIn();
        // Connected once for the whole run. Each row clears the captured value before it acts, so
        // a value left by an earlier row can't pass.
        connect(form().PopupMenu1, &QMenu::aboutToShow, this, [this] { subjectWhenMenuOpened = HelpSubject; });
    }
    void cleanupTestCase() { screen.reset(); }

    // QtTest runs slots in declaration order, so this runs first, while focus is still where the
    // login put it.
    void enteringTheMainPanelFromTheLoginSetsTheGeneralSubject() {
        QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
        QCOMPARE(currentSubject(), QStringLiteral("CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS"));
    }

    // Columns: the control's object name, the event to send, the expected subject, and whether
    // PopupMenu1 should open.
    void eachControlSetsItsSubject_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("carriesHelpMenu");
        // This local lambda hides the file's rightClick helper inside this function only; it just
        // adds a right-click row.
        const auto rightClick = [](const char* control, const QString& subject, bool menu) {
            QTest::addRow("%s right-click", control) << control << "right-click" << subject << menu;
        };
        rightClick("DBNavigator1", QStringLiteral("NAVEGADOR"), true);
        rightClick("DBEdit1", QStringLiteral("MATÉRIAS PRIMAS ALOPÁTICAS - CAMPO DESCRIÇÃO"), true);
        rightClick("DBEdit50", QStringLiteral("CÓDIGO"), true);
        rightClick("DBEdit2", QStringLiteral("CUSTO UNITÁRIO R$"), true);
        rightClick("DBEditFornecedor", QStringLiteral("DIVISOR DE UNIDADE"), true);
        rightClick("botgradecomp", QStringLiteral("TABELA"), true);
        rightClick("botsinonimos", QStringLiteral("SINÔNIMOS"), true);
        rightClick("BotPesqcomp", QStringLiteral("PESQUISAR"), true);
        rightClick("BotFichaTec", QStringLiteral("FICHA TÉCNICA"), true);
        rightClick("BotFecharComp", QStringLiteral("FECHAR - Cad. Matérias Primas"), true);
        rightClick("NomeComponente", QStringLiteral("PESQUISAR DESCRIÇÃO"), true);
        // Rows marked false skip the menu check, so only the subject left after the event is
        // compared.
        rightClick("DBFichaTec", QStringLiteral("FICHA TÉCNICA"), false);
        rightClick("EditNome", QStringLiteral("IDENTIFICAÇÃO DO USUÁRIO"), false);
        rightClick("EditSenhaU", QStringLiteral("IDENTIFICAÇÃO DO USUÁRIO"), false);
        // carries the menu but sets no subject: help opens on the subject set last
        rightClick("DBEditValidadeProdManip", QString::fromLatin1(Untouched), true);
        // Any event that is neither a right-click nor a mouse move takes the focus branch of the
        // test.
        QTest::newRow("DBNavigator1 entered") << "DBNavigator1"
                                              << "enter"
                                              << "NAVEGADOR" << false;
        QTest::newRow("PainelComponentes mouse move")
            << "PainelComponentes"
            << "mouse move" << QStringLiteral("CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS") << false;
        QTest::newRow("GradeCompNomes mouse move") << "GradeCompNomes"
                                                   << "mouse move" << QStringLiteral("OPÇÕES MAIS PRÓXIMAS") << false;
        QTest::newRow("GradeSinoNomes mouse move") << "GradeSinoNomes"
                                                   << "mouse move" << QStringLiteral("OPÇÕES MAIS PRÓXIMAS") << false;
    }
    void eachControlSetsItsSubject() {
        QFETCH(QString, control);
        QFETCH(QString, event);
        QFETCH(QString, subject);
        QFETCH(bool, carriesHelpMenu);
        QWidget* widget = nullptr;
        // Finds the widget whose name the row gives, as Latin-1 bytes.
        FIND_CONTROL(widget, *screen, control.toLatin1().constData());
        // Written before the event, so the final comparison shows what this event alone set.
        HelpSubject = Untouched;
        subjectWhenMenuOpened.clear();
        if (event == QLatin1String("right-click")) {
            rightClick(widget, QPoint(5, 5));
        } else if (event == QLatin1String("mouse move")) {
            // The panel is moved over at a different point from the grids.
            moveMouse(widget, widget == form().PainelComponentes ? QPoint(700, 500) : QPoint(20, 20));
        } else {
            // Focus is first put on another control and confirmed, so the later setFocus is a real
            // entry into the tested control.
            form().DBEdit1->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), form().DBEdit1);
            // Entering DBEdit1 can set a subject of its own, so the marker is written again
            // afterwards.
            HelpSubject = Untouched;
            widget->setFocus();
        }
        // Retried until it matches or times out, because some events take effect only after the
        // event loop runs.
        QTRY_COMPARE(currentSubject(), subject);
        // Only rows that expect the menu check it; otherwise the captured value stays empty and
        // would never match.
        if (carriesHelpMenu)
            QCOMPARE(Win1252::toUnicode(subjectWhenMenuOpened), subject);
        // Leaves no menu open to capture the next row's events.
        closeMenus();
    }
};

CONTROLS_TEST_MAIN(HelpSubjectsTest)

#include "HelpSubjectsTest.moc"
