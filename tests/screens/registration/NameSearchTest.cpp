// The name search on a real database: the entry, one match positioning the screen at once, the two lists of
// matches with their take and abandon, and nothing found.
#include "ControlsTestMain.h"
#include "Keyboard.h"
#include "Rows.h"
#include "ScreenFixture.h"
#include "ScreenState.h"

#include "data/udm.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DialogRoles.h"

#include <QFrame>
#include <QLineEdit>
#include <QtTest>

class NameSearchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

    TFormCadCaps& form() { return screen->form(); }
    // The description of the component the screen is positioned on.
    QString currentDescription() { return DM->Componentes.fieldByName("COMPONENTE").asString(); }
    QAbstractButton* escButton() { return DialogRoles::of(&form()).cancelButton(); }
    // Collects the display text of one field for every row of a dataset, in row order.
    static QStringList column(const ClientDataSet& rows, const QByteArray& field) {
        QStringList values;
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.fieldByName(field).displayTextAt(row);
        return values;
    }
    // Opens the entry, waits for it to take focus, then types and presses Enter.
    void search(const QString& typed) {
        form().BotPesqcomp->click();
        QTRY_COMPARE(QApplication::focusWidget(), form().NomeComponente);
        QTest::keyClicks(form().NomeComponente, typed);
        QTest::keyClick(form().NomeComponente, Qt::Key_Return);
    }
    // The state every finished or abandoned search returns to: all three panels hidden, command
    // buttons enabled, and focus back on the search button.
    void verifyBackAtTheSearchButton() {
        QVERIFY(form().Panel9->isHidden());
        QVERIFY(form().PainelPesqComp->isHidden());
        QVERIFY(form().PainelPesqSino->isHidden());
        QVERIFY(ScreenState::commandButtonsAre(form(), true));
        QTRY_COMPARE(QApplication::focusWidget(), form().BotPesqcomp);
    }

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        // Names mix capital and lower-case first letters, share prefixes such as "Camomila", and
        // include an apostrophe and a single-letter word.
        const std::pair<QByteArray, QByteArray> components[] = {
            {"000001", "Acerola"},      {"000002", "Boldo"},
            {"000003", "Camomila"},     {"000004", "Camomila romana"},
            {"000005", "Erva d'alho"},  {"000006", "acido acetico"},
            {"000007", "Acido borico"}, {"000008", "Vitamina C natural"},
            {"000009", "Hortela"},      {"000010", "Aquilea milanesa"}};
        for (const auto& [code, name] : components)
            screen->seedComponent(code, name);
        // Seeded with an extra argument; this component is absent from the "cam" list, which shows
        // only the other two Camomila names.
        screen->seedComponent("000090", "Camomila vulgar", "ALO");
        // Synonyms map to component codes. Macela and Camomila-vulgar point to 000003 (Camomila).
        // Boldo-do-chile and Mentrasto point to 000002 (Boldo). Menta and "acido borico" point to
        // 000009 (Hortela).
        Rows::synonym(screen->server(), "Macela", "000003");
        Rows::synonym(screen->server(), "Boldo-do-chile", "000002");
        Rows::synonym(screen->server(), "Camomila-vulgar", "000003");
        Rows::synonym(screen->server(), "Menta", "000009");
        Rows::synonym(screen->server(), "Mentrasto", "000002");
        Rows::synonym(screen->server(), "acido borico", "000009");
        screen->startLoggedIn();
        // The screen opens on Acerola, so any test still finding it there knows the search moved
        // nothing.
        QCOMPARE(currentDescription(), QStringLiteral("Acerola"));
    }
    void cleanup() { screen.reset(); }

    void theEntryOpensAndClosesWithoutSearching_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        // An empty entry closed with Enter and a filled one closed with Esc both end without a
        // query.
        QTest::newRow("Enter on an empty entry") << QString() << int(Qt::Key_Return);
        QTest::newRow("Esc") << QStringLiteral("bol") << int(Qt::Key_Escape);
    }
    void theEntryOpensAndClosesWithoutSearching() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        form().BotPesqcomp->click();
        QVERIFY(form().Panel9->isVisible());
        QCOMPARE(form().Panel9->geometry(), QRect(81, 73, 641, 98));
        QVERIFY(ScreenState::commandButtonsAre(form(), false));
        // While the entry is open, Esc has no cancel button; afterwards the close button has that
        // role again.
        QCOMPARE(escButton(), nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), form().NomeComponente);
        QTest::keyClicks(form().NomeComponente, typed);
        QTest::keyClick(form().NomeComponente, Qt::Key(key));
        verifyBackAtTheSearchButton();
        QCOMPARE(escButton(), form().BotFecharComp);
        // No query ran, so the component result set stays closed.
        QVERIFY(!DM->CompNome.active());
        QCOMPARE(currentDescription(), QStringLiteral("Acerola"));
        QVERIFY(screen->messages().shown.isEmpty());
    }

    void aSingleMatchPositionsTheScreenAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("found");
        // The prefix column is the text the entry shows after the search. "Bol" matches Boldo and
        // the synonym Boldo-do-chile, yet the single component is taken. "ÁCIDO" reaches only
        // "acido acetico", not "Acido borico". "mac" matches no component, so the synonym Macela
        // leads to Camomila. "ÁCIDO BÓ" matches no component, so the synonym "acido borico" leads
        // to Hortela.
        QTest::newRow("one component, over a synonym") << "BOL"
                                                       << "Bol"
                                                       << "Boldo";
        QTest::newRow("accented capitals") << QStringLiteral("ÁCIDO") << "acido"
                                           << "acido acetico";
        QTest::newRow("vitamin letter") << "vitamina c"
                                        << "Vitamina C"
                                        << "Vitamina C natural";
        QTest::newRow("quote") << "ERVA D'"
                               << "Erva d'"
                               << "Erva d'alho";
        QTest::newRow("no component, one synonym") << "mac"
                                                   << "Mac"
                                                   << "Camomila";
        QTest::newRow("accented synonym as the panel stores it") << QStringLiteral("ÁCIDO BÓ") << "acido bo"
                                                                 << "Hortela";
    }
    void aSingleMatchPositionsTheScreenAtOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, prefix);
        QFETCH(QString, found);
        search(typed);
        QCOMPARE(form().NomeComponente->text(), prefix);
        QCOMPARE(currentDescription(), found);
        verifyBackAtTheSearchButton();
        QVERIFY(screen->messages().shown.isEmpty());
        // Esc no longer closes the screen after a search
        QVERIFY(escButton() != form().BotFecharComp);
        QTest::keyClick(form().BotPesqcomp, Qt::Key_Escape);
        QVERIFY(form().isVisible());
    }

    void severalMatchesShowAList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("rows");
        // "cam" lists only components, though the synonym Camomila-vulgar also starts with it.
        QTest::newRow("components, never synonyms") << "cam"
                                                    << "PainelPesqComp" << QStringList{"Camomila", "Camomila romana"};
        // A leading % matches names with "mila" anywhere, and the rows come back in alphabetical
        // order.
        QTest::newRow("percent wildcard")
            << "%mila"
            << "PainelPesqComp" << QStringList{"Aquilea milanesa", "Camomila", "Camomila romana"};
        // No component starts with "ment", so the two synonyms are listed instead.
        QTest::newRow("synonyms") << "MENT"
                                  << "PainelPesqSino" << QStringList{"Menta", "Mentrasto"};
    }
    void severalMatchesShowAList() {
        QFETCH(QString, typed);
        QFETCH(QString, list);
        QFETCH(QStringList, rows);
        search(typed);
        const bool components = list == QLatin1String("PainelPesqComp");
        QFrame* shown = components ? form().PainelPesqComp : form().PainelPesqSino;
        QFrame* other = components ? form().PainelPesqSino : form().PainelPesqComp;
        DBGrid* grid = components ? form().GradeCompNomes : form().GradeSinoNomes;
        QVERIFY(shown->isVisible());
        // Each list panel has its own fixed geometry; the one not chosen stays hidden, as does the
        // entry.
        QCOMPARE(shown->geometry(), components ? QRect(13, 72, 548, 464) : QRect(107, 80, 366, 321));
        QVERIFY(other->isHidden());
        QVERIFY(form().Panel9->isHidden());
        QCOMPARE(column(components ? DM->CompNome : DM->SinoNome, components ? "COMPONENTE" : "APELIDO"), rows);
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentIndex().row(), 0);
        QVERIFY(ScreenState::commandButtonsAre(form(), false));
        // Listing matches does not move the screen; only taking one does.
        QCOMPARE(currentDescription(), QStringLiteral("Acerola"));
    }

    void theListsTakeOrAbandon_data() {
        QTest::addColumn<bool>("components");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("current");
        const QString stay = QStringLiteral("Acerola");
        // Down selects the second row. For components that is Camomila romana; for synonyms it is
        // Mentrasto, whose component is Boldo.
        QTest::newRow("components, Enter") << true << "Enter"
                                           << "Camomila romana";
        QTest::newRow("components, Enter button") << true << "AceitaComp"
                                                  << "Camomila romana";
        QTest::newRow("components, Esc") << true << "Esc" << stay;
        QTest::newRow("components, Esc button") << true << "AbandonaPesqComp" << stay;
        QTest::newRow("synonyms, Enter") << false << "Enter"
                                         << "Boldo";
        QTest::newRow("synonyms, Enter button") << false << "BitBtn10"
                                                << "Boldo";
        QTest::newRow("synonyms, Esc") << false << "Esc" << stay;
        QTest::newRow("synonyms, Esc button") << false << "BitBtn11" << stay;
    }
    void theListsTakeOrAbandon() {
        QFETCH(bool, components);
        QFETCH(QString, how);
        QFETCH(QString, current);
        search(components ? QStringLiteral("cam") : QStringLiteral("ment"));
        QTRY_VERIFY(qobject_cast<DBGrid*>(QApplication::focusWidget()));
        Keyboard::press(Qt::Key_Down); // the second match
        if (how == QLatin1String("Enter")) {
            Keyboard::press(Qt::Key_Return);
        } else if (how == QLatin1String("Esc")) {
            Keyboard::press(Qt::Key_Escape);
        } else {
            QPushButton* button = nullptr;
            FIND_CONTROL(button, *screen, how.toLatin1().constData());
            button->click();
        }
        // Taking moves the screen to the chosen match, while abandoning leaves it on Acerola.
        QCOMPARE(currentDescription(), current);
        verifyBackAtTheSearchButton();
        if (components)
            QVERIFY(!DM->CompNome.active());
        else
            QVERIFY(DM->SinoNome.active()); // kept until the next synonym search
        QVERIFY(screen->messages().shown.isEmpty());
    }

    void nothingFoundKeepsTheEntryOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no such name") << "xyz"
                                      << "Xyz";
        // Eighty letters beyond "CAMOMILA " make a prefix longer than any stored name or synonym.
        QTest::newRow("longer than any name or synonym")
            << "CAMOMILA " + QString(80, QLatin1Char('X')) << "Camomila " + QString(80, QLatin1Char('x'));
    }
    void nothingFoundKeepsTheEntryOpen() {
        QFETCH(QString, typed);
        QFETCH(QString, prefix);
        search(typed);
        QCOMPARE(screen->messages().shown,
                 QStringList{QStringLiteral("Não foi encontrado nenhum componente com a descrição iniciada por "
                                            "\"%1\".")
                                 .arg(prefix)});
        // The entry stays open on the rewritten text with focus in it, but the command buttons are
        // enabled, unlike while the entry is first open. No query result is left open and neither
        // list is shown.
        QVERIFY(form().Panel9->isVisible());
        QCOMPARE(form().NomeComponente->text(), prefix);
        QCOMPARE(QApplication::focusWidget(), form().NomeComponente);
        QVERIFY(ScreenState::commandButtonsAre(form(), true));
        QVERIFY(!DM->CompNome.active() && !DM->SinoNome.active());
        QVERIFY(form().PainelPesqComp->isHidden() && form().PainelPesqSino->isHidden());

        // Esc from here closes the entry normally.
        QTest::keyClick(form().NomeComponente, Qt::Key_Escape);
        verifyBackAtTheSearchButton();
        form().BotPesqcomp->click(); // the previous text comes back, ready to be typed over
        QTRY_COMPARE(QApplication::focusWidget(), form().NomeComponente);
        // On reopening, the previous text is fully selected.
        QCOMPARE(form().NomeComponente->selectedText(), prefix);
    }
};

CONTROLS_TEST_MAIN(NameSearchTest)

#include "NameSearchTest.moc"
