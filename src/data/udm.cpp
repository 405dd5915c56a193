/*
 * Holds the data chains, each a statement feeding a provider whose client rows a data source
 * shows, with the rules of the three editable lists: components, synonyms and help pages. Posted
 * edits wait in each list's change log until ChangeSender sends them; synonyms go only after every
 * pending component, and a component's deletion takes its synonyms in one transaction. A code the
 * server already holds is replaced by the next free one, and pending synonyms follow it. Synonyms
 * of the current component are read once the list stops scrolling; closing the component list
 * makes a last send and reports what stayed behind.
 */
#include "data/udm.h"

#include "data/ChainFields.h"
#include "data/ChangeSender.h"
#include "data/ComponentCode.h"
#include "data/ConnectionSetup.h"
#include "data/DuplicateDescription.h"
#include "data/RecordScreen.h"
#include "data/RefusalReason.h"
#include "data/Statements.h"

#include "platform/db/DbError.h"
#include "platform/db/OperationAborted.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/text/Win1252.h"
#include "search/FormatComponentName.h"

#include <algorithm>

// Cleared by the destructor only while it still names that module.
TDM* DM = nullptr;

namespace {
// How long the component list must stay on one row before its synonyms are read: a row scrolled past is
// never read, and a pause this short is not noticed.
constexpr int SynonymsDelayMs = 120;

// Links one chain: statement, provider, client rows and data source. A provider given no key
// fields is read-only, so only Componentes, Sinonimos, Estacoes and Tutorial are writable. An
// empty built-in statement leaves the text to be set before the rows are opened, as reopen does.
void wire(SqlDataSet& statement, Provider& provider, ClientDataSet& rows, DataSource& source,
          std::vector<FieldDef> fields, const QList<QByteArray>& keys, const QByteArray& builtInStatement = {}) {
    statement.setCommandText(builtInStatement);
    provider.setKeyFields(keys);
    provider.setReadOnly(keys.isEmpty());
    rows.setProvider(&provider);
    rows.setFieldDefs(std::move(fields));
    source.setDataSet(&rows);
}

// Reads a field as the change holds it, stored in Windows-1252, and turns it into Unicode for
// messages.
QString text(const ClientDataSet& rows, const ChangeLog::Change& change, const QByteArray& field) {
    return Win1252::toUnicode(rows.changeValue(change, field).toText());
}

// Names a component change in the sender's messages by its code and description.
QString describeComponent(const ClientDataSet& rows, const ChangeLog::Change& change) {
    return QStringLiteral("do componente %1 - %2").arg(text(rows, change, "CODIGO"), text(rows, change, "COMPONENTE"));
}

// Names a synonym change by its name and the code of its component.
QString describeSynonym(const ClientDataSet& rows, const ChangeLog::Change& change) {
    return QStringLiteral("do sinônimo \"%1\" do componente %2")
        .arg(text(rows, change, "APELIDO"), text(rows, change, "CODIGO"));
}

// A page with an empty subject gets its own wording instead of an empty pair of quotes.
QString describePage(const ClientDataSet& rows, const ChangeLog::Change& change) {
    const QString subject = text(rows, change, "ASSUNTO");
    const QString page = text(rows, change, "PAGINA");
    if (subject.isEmpty())
        return QStringLiteral("da página %1, que não pertence a nenhum assunto de ajuda").arg(page);
    return QStringLiteral("da página %1 do assunto \"%2\"").arg(page, subject);
}

// Closes first, so that open reads the rows again with the new text and parameters rather than
// keeping the old result.
void reopen(ClientDataSet& rows, SqlDataSet& statement, const BoundSql& bound) {
    rows.close();
    statement.setCommandText(bound.sql, bound.params);
    rows.open();
}
} // namespace

// sqlcon1 carries every chain but the help pages; SQLDS_Tutorial and SQLQueryTutorial reach their
// own database through SQLConnection1.
TDM::TDM()
    : sqlcon1(QStringLiteral("QuinDados")), SQLConnection1(QStringLiteral("IBConnection")),
      SQLDS_Componen(QStringLiteral("SQLDS_Componen"), sqlcon1),
      DSP_Componen(QStringLiteral("DSP_Componen"), SQLDS_Componen), Componentes(QStringLiteral("Componentes")),
      DS_Componentes(QStringLiteral("DS_Componentes")), ComponentesLoader(Componentes),
      SQLDS_CompNome(QStringLiteral("SQLDS_CompNome"), sqlcon1),
      DSP_CompNome(QStringLiteral("DSP_CompNome"), SQLDS_CompNome), CompNome(QStringLiteral("CompNome")),
      DS_CompNome(QStringLiteral("DS_CompNome")), SQLDS_Sinonimos(QStringLiteral("SQLDS_Sinonimos"), sqlcon1),
      DSP_Sinonimos(QStringLiteral("DSP_Sinonimos"), SQLDS_Sinonimos), Sinonimos(QStringLiteral("Sinonimos")),
      DS_Sinonimos(QStringLiteral("DS_Sinonimos")), SQLDS_SinoNome(QStringLiteral("SQLDS_SinoNome"), sqlcon1),
      DSP_SinoNome(QStringLiteral("DSP_SinoNome"), SQLDS_SinoNome), SinoNome(QStringLiteral("SinoNome")),
      DS_SinoNome(QStringLiteral("DS_SinoNome")), SQLDS_Usuarios(QStringLiteral("SQLDS_Usuarios"), sqlcon1),
      DSP_Usuarios(QStringLiteral("DSP_Usuarios"), SQLDS_Usuarios), Usuarios(QStringLiteral("Usuarios")),
      DS_Usuarios(QStringLiteral("DS_Usuarios")), SQLDS_Estacoes(QStringLiteral("SQLDS_Estacoes"), sqlcon1),
      DSP_Estacoes(QStringLiteral("DSP_Estacoes"), SQLDS_Estacoes), Estacoes(QStringLiteral("Estacoes")),
      DS_Estacoes(QStringLiteral("DS_Estacoes")), SQLDS_Fornec(QStringLiteral("SQLDS_Fornec"), sqlcon1),
      DSP_Fornec(QStringLiteral("DSP_Fornec"), SQLDS_Fornec), Forneced(QStringLiteral("Forneced")),
      DS_Forneced(QStringLiteral("DS_Forneced")), SQLDS_EstLote(QStringLiteral("SQLDS_EstLote"), sqlcon1),
      DSP_EstLote(QStringLiteral("DSP_EstLote"), SQLDS_EstLote), EstLote(QStringLiteral("EstLote")),
      DS_EstLote(QStringLiteral("DS_EstLote")), SQLDS_GruposF(QStringLiteral("SQLDS_GruposF"), sqlcon1),
      DSP_GruposF(QStringLiteral("DSP_GruposF"), SQLDS_GruposF), GruposF(QStringLiteral("GruposF")),
      DS_GruposF(QStringLiteral("DS_GruposF")), SQLDS_Tutorial(QStringLiteral("SQLDS_Tutorial"), SQLConnection1),
      DSP_Tutorial(QStringLiteral("DSP_Tutorial"), SQLDS_Tutorial), Tutorial(QStringLiteral("Tutorial")),
      DS_Tutorial(QStringLiteral("DS_Tutorial")), SQLQuery1(QStringLiteral("SQLQuery1"), sqlcon1),
      SQLQueryTutorial(QStringLiteral("SQLQueryTutorial"), SQLConnection1) {
    // Both connections get the suite's parameters here. Only the main one is pointed elsewhere
    // later, by DataModuleCreate.
    ConnectionSetup::applySuiteParameters(sqlcon1, QString::fromLatin1(ConnectionSetup::BuiltInMainDatabase));
    ConnectionSetup::applySuiteParameters(SQLConnection1, QString::fromLatin1(ConnectionSetup::TutorialDatabase));

    // The list holds only group FIT, in description order. ComponentesAfterInsert gives a new row
    // group FIT, which matches this filter.
    wire(SQLDS_Componen, DSP_Componen, Componentes, DS_Componentes, ChainFields::componentes(), {"CODIGO"},
         "select CODIGO, COMPONENTE, GRUPO, FAMILIA, UNID, CONTROLADA, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, "
         "DIVISORUNID, PRECOUS, PRECOR, QDEESTOQUE, ESTOQUECRITICO, ESTOQUEMAXIMO, TRIBUTACAO, ICMS, FABRICANTE, "
         "FORNECEDOR, LOTE, FATORCORRECAO, DENSIDADE, USAEXCIPIENTE, DOSAGEMMIN, DOSAGEMMAX, DOSEMINPERC, "
         "DOSEMAXPERC, FICHATECNICA, EXCIPIENTE, VALIDADE, DCB, LISTA, USOCONTINUO, VALIDADEPRODMANIP, "
         "FATORDILUICAO, CORCAPSULA, COMISSAO, MEQ, GRUPOF, TEMPOMANIP, BC, UNID_VENDA, CUSTOFIXO, "
         "USAR_FORMPRECO, GRUPOS, TIPORECEITA, REGMSMEDICAM, EXCIPIENTE2, EXCIPIENTE3, EXCIPIENTE4, EXCIPIENTE5, "
         "CLASSE, DESCONTO, CONDARMAZENA, ALIQIPI, ALIQISS, BASEICMS, SUBSTRIB, LUCROST, ICMSECF, CST, "
         "NOMECIENTIFICO, GRUPOPRECO from COMPONEN where GRUPO = 'FIT' order by COMPONENTE");
    // CompNome, SinoNome and EstLote are read-only and have no statement yet; their text is set
    // before each opening.
    wire(SQLDS_CompNome, DSP_CompNome, CompNome, DS_CompNome, ChainFields::compNome(), {});
    // The provider identifies a synonym by name and code together. LoadSynonymsOfCurrent replaces
    // this statement with one limited to a single component.
    wire(SQLDS_Sinonimos, DSP_Sinonimos, Sinonimos, DS_Sinonimos, ChainFields::sinonimos(), {"APELIDO", "CODIGO"},
         "select APELIDO, CODIGO, GRUPO from SINONIMO");
    wire(SQLDS_SinoNome, DSP_SinoNome, SinoNome, DS_SinoNome, ChainFields::sinonimos(), {});
    wire(SQLDS_Usuarios, DSP_Usuarios, Usuarios, DS_Usuarios, ChainFields::usuarios(), {},
         "select USUARIO, CODIGO, SENHA, ACESSO, ARQUIVO, LOGADO, ESTACAO, CONSIST_INICIAL, DEFVIDEOQTR from "
         "USUARIOS order by USUARIO");
    wire(SQLDS_Estacoes, DSP_Estacoes, Estacoes, DS_Estacoes, ChainFields::estacoes(), {"ESTACAO"});
    wire(SQLDS_Fornec, DSP_Fornec, Forneced, DS_Forneced, ChainFields::forneced(), {},
         "select CODIGO, NOME, NOMEFANTASIA, ENDERECO, COMPLEMENTO, CEP, CIDADE, ESTADO, TEL, FAX, E_MAIL, SITE, "
         "CNPJ, IE, IM, PRAZO_PAGAMENTO from FORNECED order by NOMEFANTASIA");
    wire(SQLDS_EstLote, DSP_EstLote, EstLote, DS_EstLote, ChainFields::estLote(), {});
    wire(SQLDS_GruposF, DSP_GruposF, GruposF, DS_GruposF, ChainFields::gruposF(), {},
         "select GRUPO, PRECO, PRECOMINIMO, ADICIONAL from GRUPOSF order by GRUPO");
    wire(SQLDS_Tutorial, DSP_Tutorial, Tutorial, DS_Tutorial, ChainFields::tutorial(), {"ASSUNTO", "PAGINA"},
         "select ASSUNTO, PAGINA, TEXTO from TUTORIAL");
    // The providers ask these for statements run in the same transaction as each change: a
    // component's deletion takes its synonyms, and a synonym's insert or edit locks its component.
    DSP_Componen.linkedStatements = [this](const ChangeLog::Change& change) {
        return ComponentLinkedStatements(change);
    };
    DSP_Sinonimos.linkedStatements = [this](const ChangeLog::Change& change) {
        return SynonymLinkedStatements(change);
    };
    // The events are bound after every chain is wired, since the handlers reach the other lists.
    bindRules();
    // start on a running timer restarts it, so only a pause of SynonymsDelayMs after the last
    // scroll lets it fire once.
    synonymsDelay_.setSingleShot(true);
    synonymsDelay_.setInterval(SynonymsDelayMs);
    // completePending runs the load that ComponentesAfterScroll deferred, unless a use of the
    // synonyms already ran it.
    connect(&synonymsDelay_, &QTimer::timeout, this,
            [this] { SafeHandler::run([this] { Sinonimos.completePending(); }); });
}

TDM::~TDM() {
    if (DM == this)
        DM = nullptr;
}

// Points the main connection at the suite's server; the help connection keeps the parameters given
// in the constructor.
void TDM::DataModuleCreate() {
    ConnectionSetup::configureMainDatabase(sqlcon1);
}

// Sinonimos and Tutorial get no before-post rule; only the component list has checks before a
// post.
void TDM::bindRules() {
    Componentes.BeforeInsert = [this](ClientDataSet& rows) { ComponentesBeforeInsert(rows); };
    Componentes.AfterInsert = [this](ClientDataSet& rows) { ComponentesAfterInsert(rows); };
    Componentes.BeforeEdit = [this](ClientDataSet& rows) { ComponentesBeforeEdit(rows); };
    Componentes.BeforePost = [this](ClientDataSet& rows) { ComponentesBeforePost(rows); };
    Componentes.OnPostError = [this](ClientDataSet& rows, const std::exception& error) {
        ComponentesPostError(rows, error);
    };
    Componentes.AfterPost = [this](ClientDataSet& rows) { ComponentesAfterPost(rows); };
    Componentes.AfterCancel = [this](ClientDataSet& rows) { ComponentesAfterCancel(rows); };
    Componentes.BeforeDelete = [this](ClientDataSet& rows) { ComponentesBeforeDelete(rows); };
    Componentes.AfterDelete = [this](ClientDataSet& rows) { ComponentesAfterDelete(rows); };
    Componentes.AfterScroll = [this](ClientDataSet& rows) { ComponentesAfterScroll(rows); };
    Componentes.BeforeClose = [this](ClientDataSet& rows) { ComponentesBeforeClose(rows); };
    Sinonimos.AfterInsert = [this](ClientDataSet& rows) { SinonimosAfterInsert(rows); };
    Sinonimos.AfterPost = [this](ClientDataSet& rows) { SinonimosAfterPost(rows); };
    Sinonimos.AfterDelete = [this](ClientDataSet& rows) { SinonimosAfterDelete(rows); };
    Tutorial.AfterPost = [this](ClientDataSet& rows) { TutorialAfterPost(rows); };
    Tutorial.AfterDelete = [this](ClientDataSet& rows) { TutorialAfterDelete(rows); };
}

// Takes the largest number among the three rows, one per table. For example, rows whose codes
// number 120, 118 and 125 give 125. With no rows the result stays 0.
int TDM::NextComponentCode() {
    // SQLQuery1 is shared with ComponentAlreadyStored, so it is closed before its statement is
    // replaced.
    SQLQuery1.close();
    const BoundSql bound = Statements::greatestCode();
    SQLQuery1.setSql(bound.sql, bound.params);
    SQLQuery1.open();
    qint64 greatest = 0;
    for (int row = 0; row < SQLQuery1.recordCount(); ++row)
        greatest = std::max(greatest, ComponentCode::numberOf(SQLQuery1.fieldByName("UltCod").asBytesAt(row)));
    return int(greatest);
}

// Inserts still pending here are not on the server yet, so the next code is one past the greatest
// of both. For example, server 125 and a pending insert numbered 126 give 127.
QByteArray TDM::NextFreeCode() {
    qint64 greatest = NextComponentCode();
    for (const auto& change : Componentes.changeLog().changes())
        if (change.kind == ChangeLog::Kind::Insert)
            greatest = std::max(greatest, ComponentCode::numberOf(Componentes.changeValue(change, "CODIGO").toText()));
    return ComponentCode::text(greatest + 1);
}

// Without a record screen the list is edited with no controls to prepare.
void TDM::ComponentesBeforeInsert(ClientDataSet&) {
    if (!screen_)
        return;
    screen_->DisableCommandButtons();
    screen_->UnlockDataFields();
    if (screen_->descriptionUsable())
        screen_->awaitDescription();
}

// Fills a new component's defaults. The code is the next free one, and group FIT keeps the row
// inside this list's filter. CONTROLADA is stored as the Windows-1252 bytes of its word.
void TDM::ComponentesAfterInsert(ClientDataSet& rows) {
    rows.fieldByName("CODIGO").setAsBytes(NextFreeCode());
    rows.fieldByName("GRUPO").setAsBytes("FIT");
    rows.fieldByName("UNID").setAsBytes("ml");
    rows.fieldByName("UNID_VENDA").setAsBytes("ml");
    rows.fieldByName("DIVISORUNID").setAsString(QStringLiteral("1"));
    rows.fieldByName("FATORCORRECAO").setAsInteger(1);
    rows.fieldByName("FATORDILUICAO").setAsInteger(1);
    rows.fieldByName("DENSIDADE").setAsInteger(1);
    rows.fieldByName("GRUPOF").clear();
    rows.fieldByName("USAR_FORMPRECO").setAsBytes("S");
    rows.fieldByName("USOCONTINUO").setAsBytes("N");
    rows.fieldByName("USAEXCIPIENTE").setAsBytes("N");
    rows.fieldByName("CONTROLADA").setAsBytes(Win1252::fromUnicode(QStringLiteral("Não")));
    if (screen_ && screen_->descriptionUsable())
        screen_->focusDescription();
}

// Unlike an insert, an edit made while the main panel is hidden leaves the screen as it is.
void TDM::ComponentesBeforeEdit(ClientDataSet&) {
    if (!screen_ || !screen_->mainPanelVisible())
        return;
    screen_->DisableCommandButtons();
    screen_->UnlockDataFields();
    if (screen_->descriptionUsable())
        screen_->awaitDescription();
}

// The description typed on the screen (or the field's own value when there is no screen) is
// normalised by FormatComponentName and written back to both, so the screen shows what is stored.
// A blank result or code cancels the row and throws OperationAborted, which stops the post.
// DuplicateDescription then may stop it too.
void TDM::ComponentesBeforePost(ClientDataSet& rows) {
    Field& description = rows.fieldByName("COMPONENTE");
    const QByteArray typed = screen_ ? screen_->descriptionText() : description.asBytes();
    const QByteArray normal = FormatComponentName(typed);
    description.setAsBytes(normal);
    if (screen_)
        screen_->setDescriptionText(description.asBytes());
    const QByteArray code = screen_ ? screen_->codeText() : rows.fieldByName("CODIGO").asBytes();
    if (normal.isEmpty() || code.isEmpty()) {
        MessageBoxes::current().show(QStringLiteral("Descrição e/ou Código em branco. Cadastro será Cancelado."));
        rows.cancel();
        throw OperationAborted();
    }
    DuplicateDescription::confirmOrAbort(sqlcon1, rows, normal, screen_);
}

// A database error shows its own message; any other exception shows what() read in the local 8-bit
// encoding.
void TDM::ComponentesPostError(ClientDataSet&, const std::exception& error) {
    const auto* dbError = dynamic_cast<const DbError*>(&error);
    MessageBoxes::current().show(dbError ? dbError->message() : QString::fromLocal8Bit(error.what()));
}

// The fields are locked again before the send, so the screen is back in browse state even if the
// send leaves changes pending.
void TDM::ComponentesAfterPost(ClientDataSet&) {
    if (screen_) {
        screen_->LockDataFields();
        screen_->EnableCommandButtons();
    }
    ComponentesApplyAndRefresh();
}

void TDM::ComponentesAfterCancel(ClientDataSet&) {
    if (!screen_)
        return;
    screen_->LockDataFields();
    screen_->EnableCommandButtons();
}

// A deletion is sent at once, as a post is; the linked statement removes the synonyms with it.
void TDM::ComponentesAfterDelete(ClientDataSet&) {
    ComponentesApplyAndRefresh();
}

// The synonyms go once the server has taken the component's deletion: a refused or pending delete keeps them.
void TDM::ComponentesBeforeDelete(ClientDataSet&) {}

// A component's synonyms go in the transaction that deletes it, all or nothing with it.
Provider::Linked TDM::ComponentLinkedStatements(const ChangeLog::Change& change) const {
    // Only a delete brings a linked statement; inserts and edits leave the synonyms as they are.
    if (change.kind != ChangeLog::Kind::Delete)
        return {};
    const BoundSql bound = Statements::deleteSynonymsOf(Componentes.changeValue(change, "CODIGO").toText());
    // The synonyms' delete goes in the second list of the pair, where SynonymLinkedStatements puts
    // its lock in the first.
    return {{}, {{bound.sql, bound.params, false}}};
}

// A synonym is stored only while its component exists, and the component is kept from being deleted until the
// synonym is committed.
Provider::Linked TDM::SynonymLinkedStatements(const ChangeLog::Change& change) const {
    // A deleted synonym needs no component, so nothing is locked for it.
    if (change.kind == ChangeLog::Kind::Delete)
        return {};
    const BoundSql bound = Statements::lockComponent(Sinonimos.changeValue(change, "CODIGO").toText());
    return {{{bound.sql, bound.params, true}}, {}};
}

// When the sender gives a pending component a new code, the pending inserts and edits of its
// synonyms take that code. Deletes are left under the code the server holds.
void TDM::RecodePendingSynonyms(const QByteArray& oldCode, const QByteArray& newCode) {
    const auto& changes = Sinonimos.changeLog().changes();
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (changes[i].kind != ChangeLog::Kind::Delete &&
            Sinonimos.changeValue(changes[i], "CODIGO").toText() == oldCode)
            Sinonimos.setChangeValue(int(i), "CODIGO", newCode);
}

// True when nothing is pending or the send succeeds. Every synonym send waits on this, so a
// synonym never goes before its component.
bool TDM::SendPendingComponents() {
    if (Componentes.changeCount() == 0)
        return true;
    return componentSender().send(0);
}

// A code the server already holds is replaced by NextFreeCode, and onRecoded carries the new code
// to the pending synonyms. alreadyStored lets a row whose earlier insert reached the server count
// as stored instead of as a clash.
ChangeSender TDM::componentSender() {
    ChangeSender sender(Componentes, describeComponent);
    sender.recodeDuplicates("CODIGO", [this] { return NextFreeCode(); });
    sender.onRecoded = [this](const QByteArray& oldCode, const QByteArray& newCode) {
        RecodePendingSynonyms(oldCode, newCode);
    };
    sender.alreadyStored = [this](const ChangeLog::Change& change) { return ComponentAlreadyStored(change); };
    return sender;
}

// The row under the code is this insert's own when it holds the same description and group.
bool TDM::ComponentAlreadyStored(const ChangeLog::Change& change) {
    SQLQuery1.close();
    const BoundSql bound = Statements::componentWithCode(Componentes.changeValue(change, "CODIGO").toText());
    SQLQuery1.setSql(bound.sql, bound.params);
    SQLQuery1.open();
    // An empty result means the code is free. Otherwise the description and group must both match:
    // a row under the same code with another description is a different component.
    return !SQLQuery1.isEmpty() &&
           SQLQuery1.fieldByName("COMPONENTE").asBytes() == Componentes.changeValue(change, "COMPONENTE").toText() &&
           SQLQuery1.fieldByName("GRUPO").asBytes() == Componentes.changeValue(change, "GRUPO").toText();
}

// What other workstations changed (and the rows just stored, as the server holds them) comes in the
// background once every change is stored or explained: the screen is back as soon as the send ends.
void TDM::ComponentesApplyAndRefresh() {
    // The codes of every pending change are taken before the send, while the log still lists them,
    // so reread can find the rows just stored.
    QList<QByteArray> sent;
    for (const auto& change : Componentes.changeLog().changes())
        sent << Componentes.changeValue(change, "CODIGO").toText();
    if (!SendPendingComponents())
        return; // what could not reach the server stays in the list, pending
    // Synonyms follow only after every component is stored, and only while their list is open.
    if (Sinonimos.changeCount() > 0 && Sinonimos.active())
        ChangeSender(Sinonimos, describeSynonym).send(0); // synonyms left pending go with the next save
    // the rows just stored take their place in the list's order, as the server holds them; a re-coded one
    // comes with the background read
    ComponentesLoader.reread(sent);
    // The current component's synonyms are read again after the send, so a re-coded component
    // shows its synonyms under the new code.
    LoadSynonymsOfCurrent();
    ComponentesLoader.sync();
}

// The component's synonyms still pending here stay in its list read again, as they will be sent.
void TDM::LoadSynonymsOfCurrent() {
    // The code comes from the current row, so this must follow any move of the component list.
    const QByteArray code = Componentes.fieldByName("CODIGO").asBytes();
    reopen(Sinonimos, SQLDS_Sinonimos, Statements::synonymsOf(code));
    // Runs between the read and the listing, so a pending insert the server already holds is
    // accepted rather than shown twice.
    AcceptSynonymsTheServerHolds();
    Sinonimos.listPendingRows(
        [&](const ChangeLog::Change& change) { return Sinonimos.changeValue(change, "CODIGO").toText() == code; });
}

namespace {
// Joins name and code with a zero byte. Name "AB" with code "C" and name "A" with code "BC" thus
// give different keys.
QByteArray synonymKey(const ClientDataSet& rows, const ChangeLog::Change& change) {
    return rows.changeValue(change, "APELIDO").toText() + '\0' + rows.changeValue(change, "CODIGO").toText();
}
} // namespace

// A pending insert of a synonym the server already lists (its commit reached the server though the answer did
// not, or another workstation typed it) is stored: sent again it would be stored twice.
void TDM::AcceptSynonymsTheServerHolds() {
    // Built from the rows just read, which LoadSynonymsOfCurrent limits to one component.
    QSet<QByteArray> listed;
    for (Sinonimos.first(); !Sinonimos.eof(); Sinonimos.next())
        listed.insert(Sinonimos.fieldByName("APELIDO").asBytes() + '\0' + Sinonimos.fieldByName("CODIGO").asBytes());
    // Leaves the list on its first row, where a fresh read leaves it.
    Sinonimos.first();
    const auto& changes = Sinonimos.changeLog().changes();
    // Walks from the end, so that if accepting a change removes it from the log, the indexes still
    // to visit stay valid.
    for (int i = Sinonimos.changeCount() - 1; i >= 0; --i)
        if (changes[std::size_t(i)].kind == ChangeLog::Kind::Insert &&
            listed.contains(synonymKey(Sinonimos, changes[std::size_t(i)])))
            Sinonimos.acceptChange(i);
}

// A synonym typed again while it waits to be inserted is the same synonym: the older insert gives way.
void TDM::DropRepeatedSynonymInserts(ClientDataSet& rows) {
    const auto& changes = rows.changeLog().changes();
    QSet<QByteArray> later;
    // Walks from the newest change back. The first insert seen for a key is kept, and each older
    // one for the same key is dropped. For example, inserts of one name and code at positions 2
    // and 7 keep 7 and drop 2.
    for (int i = rows.changeCount() - 1; i >= 0; --i) {
        if (changes[std::size_t(i)].kind != ChangeLog::Kind::Insert)
            continue;
        const QByteArray key = synonymKey(rows, changes[std::size_t(i)]);
        if (later.contains(key))
            rows.dropChange(i);
        else
            later.insert(key);
    }
}

// The synonyms are read once the list stops moving; whoever uses them sooner gets them read at once.
void TDM::ComponentesAfterScroll(ClientDataSet&) {
    // Each scroll replaces the deferred load, so scrolling quickly past many rows reads only the
    // synonyms of the row where the list stops.
    Sinonimos.deferLoad([this] { LoadSynonymsOfCurrent(); });
    synonymsDelay_.start();
}

void TDM::ComponentesBeforeClose(ClientDataSet&) {
    try {
        componentSender().sendKeepingRefused(); // each refused change keeps its own reason
    } catch (const std::exception&) {
        // the close goes on; what is still refused is reported below
    }
    // Synonyms go only when no component is left pending, keeping the order every other send
    // keeps.
    if (Componentes.changeCount() == 0) // else a synonym may lack its component yet
        SendPendingAtEnd(Sinonimos, describeSynonym);
    // Help pages depend on no component, so they are sent whatever is still pending.
    SendPendingAtEnd(Tutorial, describePage);
    // Built after all three sends, so it lists only what each log still holds.
    const QString refused = RefusedComponentsMessage();
    if (!refused.isEmpty())
        MessageBoxes::current().show(refused);
}

namespace {
// A change never refused gets an empty reason after its colon.
QString reasonOf(const ChangeLog::Change& change) {
    return change.refusedBy ? RefusalReason::of(*change.refusedBy, change.kind) : QString();
}
} // namespace

// One line for each change left in the three logs, whether refused or only pending, joined with
// carriage returns; empty when all were stored.
QString TDM::RefusedComponentsMessage() const {
    QStringList lines;
    for (const auto& change : Componentes.changeLog().changes())
        lines << QStringLiteral("%1 - %2: %3")
                     .arg(text(Componentes, change, "CODIGO"), text(Componentes, change, "COMPONENTE"),
                          reasonOf(change));
    for (const auto& change : Sinonimos.changeLog().changes())
        lines << QStringLiteral("%1 - sinônimo \"%2\": %3")
                     .arg(text(Sinonimos, change, "CODIGO"), text(Sinonimos, change, "APELIDO"), reasonOf(change));
    for (const auto& change : Tutorial.changeLog().changes())
        lines << QStringLiteral("ajuda - página %1 do assunto \"%2\": %3")
                     .arg(text(Tutorial, change, "PAGINA"), text(Tutorial, change, "ASSUNTO"), reasonOf(change));
    if (lines.isEmpty())
        return {};
    return QStringLiteral("As alterações dos componentes abaixo não foram gravadas no servidor:\r") +
           lines.join(QLatin1Char('\r'));
}

// A synonym or help page posted while the server could not be reached may wait in a list closed since (its
// panel or window closed); the program's end is its last chance.
void TDM::SendPendingAtEnd(ClientDataSet& rows, const ChangeSender::Describe& describe) {
    if (rows.changeCount() == 0)
        return;
    try {
        rows.open();
        ChangeSender(rows, describe).sendKeepingRefused();
    } catch (const std::exception&) {
        // what is still pending is reported with the components
    }
}

void TDM::SinonimosAfterInsert(ClientDataSet& rows) {
    // A new synonym takes the current component's code, so it must be inserted while the component
    // list rests on that component.
    rows.fieldByName("CODIGO").setAsBytes(Componentes.fieldByName("CODIGO").asBytes());
}

// A synonym of a component still pending here waits for its component: they reach the server in that order.
void TDM::SinonimosAfterPost(ClientDataSet& rows) {
    // Repeated inserts are dropped first, so the send carries one insert per name and code.
    DropRepeatedSynonymInserts(rows);
    // If the components or the synonyms fail to go, the synonyms stay pending. The list is read
    // again only after both sends succeed.
    if (SendPendingComponents() && ChangeSender(rows, describeSynonym).send(0))
        rows.refresh();
}

void TDM::SinonimosAfterDelete(ClientDataSet& rows) {
    // A deleted synonym also waits for pending components, in the same order as an insert.
    if (SendPendingComponents())
        ChangeSender(rows, describeSynonym).send(0);
}

void TDM::TutorialAfterPost(ClientDataSet& rows) {
    // Help pages wait on no other list, so they are sent at once and read again only when the send
    // succeeds.
    if (ChangeSender(rows, describePage).send(1))
        rows.refresh();
}

void TDM::TutorialAfterDelete(ClientDataSet& rows) {
    // A deletion takes the same path as a post: send, then read again on success.
    TutorialAfterPost(rows);
}
