// Writes the README's examples from the demo data through the screen's own buttons: the component table
// exported (docs/tabela-fitoterapicos.csv) and one technical sheet printed to PDF (docs/ficha-tecnica.pdf).
// Not a test: run it by hand after changing the page or the export (target make_doc_examples).
#include "Keyboard.h"
#include "ScreenFixture.h"

#include "data/udm.h"
#include "platform/db/SqlScript.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DocumentDialogsAnswers.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

class MakeDocExamples : public QObject {
    Q_OBJECT

private slots:
    void writeExamples() {
        ScreenFixture screen;
        SqlScript::run(screen.server(), QStringLiteral(VORLANX_SCHEMA_DIR "/demo-data.sql"));
        screen.seedUser("ANA", "123");
        screen.createObjects();
        screen.showAndActivate();
        screen.typeLogin("ANA", "123");
        TFormCadCaps& form = screen.form();
        QTRY_VERIFY(!form.PainelLogin->isVisible());
        const QDir docs(QStringLiteral(VORLANX_DOCS_DIR));

        form.botgradecomp->click();
        screen.dialogs().saveAs = docs.filePath(QStringLiteral("tabela-fitoterapicos.csv"));
        form.BotExportar->click();
        form.BitBtn13->click();

        QVERIFY(DM->Componentes.locate("CODIGO", QByteArray("000009")));
        form.BotFichaTec->click();
        QTRY_COMPARE(QApplication::focusWidget(), form.DBFichaTec);
        form.DBFichaTec->setPlainText(QStringLiteral(
            "Parte usada: capítulos florais secos.\n"
            "Identificação: capítulos de 1 a 2 cm, receptáculo oco, flores liguladas brancas e tubulosas amarelas.\n"
            "Ensaios: umidade até 12%; cinzas totais até 13%; óleo volátil mínimo de 0,4%.\n"
            "Uso: infusão de 3 g em 150 ml de água, três vezes ao dia.\n"
            "Armazenamento: ao abrigo da luz e da umidade, em recipiente bem fechado."));
        screen.dialogs().pdfPath = docs.filePath(QStringLiteral("ficha-tecnica.pdf"));
        form.BotImprimirFT->click();
        QCOMPARE(screen.messages().shown, QStringList());
    }
};

QTEST_MAIN(MakeDocExamples)

#include "make_doc_examples.moc"
