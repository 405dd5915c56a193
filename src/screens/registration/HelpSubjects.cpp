// Which help subject each control of the screen sets; the help menu's "Ajuda" opens the pages of the subject
// set last. A right-click sets it before any menu opens.
#include "screens/registration/UCadMatP.h"

#include "screens/tutorial/HelpSubject.h"

#include "platform/text/Win1252.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/EventHooks.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The subject is kept as Windows-1252 bytes.
void setHelpSubject(const QString& subject) {
    HelpSubject = Win1252::fromUnicode(subject);
}

void subjectOnRightClick(QWidget* control, const QString& subject) {
    // Each helper assigns one hook, replacing any earlier handler of that kind on the control. The
    // subject is captured by value because the caller's strings are locals.
    EventHooks::on(control).OnContextPopup = [subject] { setHelpSubject(subject); };
}

void subjectOnEnter(QWidget* control, const QString& subject) {
    EventHooks::on(control).OnEnter = [subject] { setHelpSubject(subject); };
}

void subjectOnMouseMove(QWidget* control, const QString& subject) {
    EventHooks::on(control).OnMouseMove = [subject](const QPoint&) { setHelpSubject(subject); };
}
} // namespace

void TFormCadCaps::bindHelpSubjects() {
    const QString general = QStringLiteral("CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS");
    // The panel sets the general subject on entry and on every mouse move over it, so hovering
    // there resets whatever a control set before.
    subjectOnEnter(PainelComponentes, general);
    subjectOnMouseMove(PainelComponentes, general);

    const QString navigator = QStringLiteral("NAVEGADOR");
    subjectOnEnter(DBNavigator1, navigator);
    subjectOnRightClick(DBNavigator1, navigator);

    const QString login = QStringLiteral("IDENTIFICAÇÃO DO USUÁRIO");
    // A subject may serve several controls; both login fields share one, and the technical-sheet
    // button and field share another.
    const std::pair<QWidget*, QString> rightClicks[] = {
        {DBEdit1, QStringLiteral("MATÉRIAS PRIMAS ALOPÁTICAS - CAMPO DESCRIÇÃO")},
        {DBEdit50, QStringLiteral("CÓDIGO")},
        {DBEdit2, QStringLiteral("CUSTO UNITÁRIO R$")},
        {DBEditFornecedor, QStringLiteral("DIVISOR DE UNIDADE")}, // the supplier field has no subject of its own
        {botgradecomp, QStringLiteral("TABELA")},
        {botsinonimos, QStringLiteral("SINÔNIMOS")},
        {BotPesqcomp, QStringLiteral("PESQUISAR")},
        {BotFichaTec, QStringLiteral("FICHA TÉCNICA")},
        {BotFecharComp, QStringLiteral("FECHAR - Cad. Matérias Primas")},
        {DBFichaTec, QStringLiteral("FICHA TÉCNICA")},
        {NomeComponente, QStringLiteral("PESQUISAR DESCRIÇÃO")},
        {EditNome, login},
        {EditSenhaU, login},
    };
    for (const auto& [control, subject] : rightClicks)
        subjectOnRightClick(control, subject);

    const QString matches = QStringLiteral("OPÇÕES MAIS PRÓXIMAS");
    // The two match grids set their subject just by hovering, without a click.
    subjectOnMouseMove(GradeCompNomes, matches);
    subjectOnMouseMove(GradeSinoNomes, matches);
}
