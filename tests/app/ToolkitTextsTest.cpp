// The toolkit's own texts (standard buttons, edit menus) in Portuguese.
#include "app/Startup.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Builds a question box with three standard buttons and returns their texts with mnemonic
// ampersands removed. The texts are sorted, so the comparison depends neither on the order the
// style lays buttons out nor on shortcut markers.
QStringList buttonTexts() {
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Excluir registro?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

// Collects the texts of a line edit's standard context menu, skipping separators and keeping only
// what comes before the tab that introduces a shortcut, so "&Copy\tCtrl+C" becomes "Copy". The
// caller owns that menu, and the unique_ptr deletes it on return.
QStringList editMenuTexts() {
    QLineEdit edit(QStringLiteral("texto"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return texts;
}
} // namespace

class ToolkitTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Deleting each translator the application holds uninstalls it, so the next test starts from
    // untranslated texts whatever the previous one loaded.
    void cleanup() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>())
            delete translator; // uninstalls it
    }

    void withoutTranslationsTheToolkitSpeaksEnglish() {
        // No toolkit translation is expected for this locale, so loading reports false and the
        // buttons keep their built-in English.
        QVERIFY(!Startup::loadToolkitTranslations(QLocale(QLocale::Esperanto)));
        QCOMPARE(buttonTexts(), (QStringList{"Cancel", "No", "Yes"}));
    }

    // CTest runs this under LC_ALL=C.UTF-8, as a bare machine is: still Portuguese, dates and numbers Brazilian.
    void theProgramSpeaksPortugueseOnAMachineWithoutALanguage() {
        // The check only means something when the system locale has no language; on any other
        // machine it is skipped rather than failed.
        if (QLocale::system().language() != QLocale::C)
            QSKIP("needs a machine locale without a language (LC_ALL=C.UTF-8)");
        Startup::prepareApplication();
        QCOMPARE(buttonTexts(), (QStringList{"Cancelar", "Não", "Sim"}));
        QCOMPARE(QLocale().toString(QDate(2027, 3, 31), QLocale::ShortFormat), QStringLiteral("31/03/2027"));
        QCOMPARE(QLocale().toString(4.5, 'f', 2), QStringLiteral("4,50"));
        // Restores the default locale that prepareApplication changed, so later tests see the
        // system locale again.
        QLocale::setDefault(QLocale::system());
    }

    void brazilianPortugueseForStandardButtonsAndEditMenus() {
        QVERIFY(Startup::loadToolkitTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil)));
        QCOMPARE(buttonTexts(), (QStringList{"Cancelar", "Não", "Sim"}));
        const QStringList menu = editMenuTexts();
        QVERIFY2(menu.contains(QStringLiteral("Copiar")) && menu.contains(QStringLiteral("Colar")),
                 qPrintable(menu.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(ToolkitTextsTest)

#include "ToolkitTextsTest.moc"
