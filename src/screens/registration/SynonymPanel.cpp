// The synonyms of the current component: a small editable list on the registration screen. Every synonym is
// stored in the normal form of names and may not be the description of a registered component.
#include "screens/registration/UCadMatP.h"

#include "data/Statements.h"
#include "data/udm.h"
#include "platform/db/OperationAborted.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/FocusMoves.h"
#include "screens/registration/SidePanelParts.h"
#include "search/FormatComponentName.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr QRect SynonymPanelPlace(55, 130, 439, 235);
constexpr int SynonymCapacity = 50;

QByteArray normalFormOf(const QByteArray& synonym) {
    return FormatComponentName(synonym).left(SynonymCapacity);
}

// Compared exactly with the first description found, over every group of components. An empty name
// compares equal with the empty text that no match gives, so it is never stored either.
bool isRegisteredDescription(const QByteArray& name) {
    SqlQuery& query = DM->SQLQuery1;
    query.close();
    const BoundSql bound = Statements::componentNamed(name);
    query.setSql(bound.sql, bound.params);
    query.open();
    const QByteArray found = query.isEmpty() ? QByteArray() : query.fieldByName("Componente").asBytes();
    return found == name;
}

void tellRegistered(const QByteArray& name) {
    if (name.isEmpty())
        return; // an empty synonym is dropped without a word
    MessageBoxes::current().show(
        QStringLiteral("\"%1\" é um componente já cadastrado e não pode ser usado como sinônimo de outro componente")
            .arg(Win1252::toUnicode(name)));
}

// A row being typed is simply dropped; an existing synonym changed into a description is deleted on the server
// by the after-delete rule.
void removeCurrentSynonym(ClientDataSet& synonyms) {
    synonyms.edit();
    synonyms.deleteRecord();
}

void fillSynonym(ClientDataSet& synonyms, const QByteArray& name) {
    synonyms.fieldByName("APELIDO").setAsBytes(name);
    synonyms.fieldByName("CODIGO").setAsBytes(DM->Componentes.fieldByName("CODIGO").asBytes());
    synonyms.fieldByName("GRUPO").setAsBytes(DM->Componentes.fieldByName("GRUPO").asBytes());
}

// Set while Enter posts a name already in normal form and checked: normalising it again would change it
// ("acido" would become "Acido").
bool postingCheckedName = false;

// A row the grid posts by itself, when the user moves to another row without Enter, gets the same normal form
// and check as one confirmed with Enter.
void checkPostedSynonym(ClientDataSet& synonyms) {
    if (postingCheckedName)
        return;
    const QByteArray name = normalFormOf(synonyms.fieldByName("APELIDO").asBytes());
    if (isRegisteredDescription(name)) {
        tellRegistered(name);
        removeCurrentSynonym(synonyms);
        throw OperationAborted();
    }
    fillSynonym(synonyms, name);
}

QString notStoredMessage(const QByteArray& name) {
    return QStringLiteral("Não foi possível cadastrar <%1> como sinônimo de %2")
        .arg(Win1252::toUnicode(name), DM->Componentes.fieldByName("COMPONENTE").asString());
}

void storeSynonym(ClientDataSet& synonyms, const QByteArray& name) {
    synonyms.edit();
    fillSynonym(synonyms, name);
    postingCheckedName = true;
    try {
        synonyms.post(); // the after-post rule applies it to the server
    } catch (const std::exception&) {
        MessageBoxes::current().show(notStoredMessage(name));
        synonyms.cancel();
    }
    postingCheckedName = false;
    synonyms.edit();
}
} // namespace

void TFormCadCaps::buildSynonymPanel() {
    using Parts = SidePanelParts;
    PainelSinonimos = Parts::panel(PainelComponentes, "PainelSinonimos", SynonymPanelPlace.size());
    Parts::heading(PainelSinonimos, QStringLiteral("Sinônimos"));
    GradeSinonimos = Parts::named(new DBGrid(PainelSinonimos), "GradeSinonimos");
    GradeSinonimos->setGeometry(8, 30, 300, 150);
    GradeSinonimos->setColumns({{"APELIDO", QStringLiteral("Sinônimo"), 270}});
    onKeyPress(GradeSinonimos, &TFormCadCaps::GradeSinonimosKeyPress);

    auto* hint = new QFrame(PainelSinonimos);
    hint->setFrameStyle(QFrame::Box | QFrame::Sunken);
    hint->setGeometry(318, 30, 112, 150);
    const QString lines[] = {QStringLiteral("Tecle <enter>"), QStringLiteral("após digitar"),
                             QStringLiteral("o nome do"), QStringLiteral("sinônimo.")};
    for (int i = 0; i < 4; ++i)
        Parts::caption(hint, lines[i], Parts::Maroon, 12, QRect(8, 30 + 22 * i, 100, 20));

    BotFechSinon = Parts::button(PainelSinonimos, "BotFechSinon", QStringLiteral("&Fechar"), Parts::Red,
                                 QRect(8, 190, 422, 36), [this] { BotFechSinonClick(); });

    onDataModule([this] {
        GradeSinonimos->setDataSource(&DM->DS_Sinonimos);
        DM->Sinonimos.BeforePost = [this](ClientDataSet& synonyms) {
            if (!PainelSinonimos->isHidden())
                checkPostedSynonym(synonyms);
        };
    });
}

void TFormCadCaps::botsinonimosClick() {
    DisableCommandButtons();
    DM->Sinonimos.open();
    SidePanelParts::showAt(PainelSinonimos, SynonymPanelPlace);
    DialogRoles::of(this).setCancelButton(BotFechSinon); // Esc closes the panel, as it closes the others
    // a component without synonyms gets a blank row to type the first one into
    if (DM->Sinonimos.fieldByName("CODIGO").asBytes() != DM->Componentes.fieldByName("CODIGO").asBytes())
        DM->Sinonimos.append();
    FocusMoves::trySetFocus(GradeSinonimos);
}

void TFormCadCaps::GradeSinonimosKeyPress(QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    key = QChar();
    SaveSynonym();
}

void TFormCadCaps::SaveSynonym() {
    const BoundSql nameless = Statements::deleteNamelessSynonyms();
    DM->sqlcon1.execute(nameless.sql, nameless.params);

    ClientDataSet& synonyms = DM->Sinonimos;
    const QByteArray name = normalFormOf(synonyms.fieldByName("APELIDO").asBytes());
    if (isRegisteredDescription(name)) {
        tellRegistered(name);
        removeCurrentSynonym(synonyms);
        synonyms.edit();
    } else {
        storeSynonym(synonyms, name);
    }

    DM->SQLQuery1.close();
    DM->LoadSynonymsOfCurrent();             // what the server now holds, no row left in edit
    FocusMoves::trySetFocus(GradeSinonimos); // a message never sends the typing elsewhere
}

void TFormCadCaps::BotFechSinonClick() {
    DM->Sinonimos.close(); // a row typed but not confirmed is dropped
    PainelSinonimos->hide();
    DialogRoles::of(this).setCancelButton(BotFecharComp);
    EnableCommandButtons();
}
