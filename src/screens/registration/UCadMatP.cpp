#include "screens/registration/UCadMatP.h"

#include "screens/registration/ScreenColours.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/db/DbError.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/FocusMoves.h"
#include "platform/ui/SafeAction.h"
#include "session/CurrentUserName.h"
#include "session/GetWindowsUserName.h"
#include "settings/LoadSuiteSettings.h"
#include "settings/SuiteSettings.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

TFormCadCaps* FormCadCaps = nullptr;

TFormCadCaps::TFormCadCaps(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormCadCaps"));
    setWindowTitle(QStringLiteral("  Cadastro de Fitoterápicos"));
    buildMainPanel();
    buildButtonBar();
    buildDataFields();
    bindFieldRules();
    buildLoginPanel();
    buildTablePanel();
    buildTechnicalSheetPanel();
    buildLotPanel();
    buildSupplierPanel();
    buildSearchPanels();
    buildSynonymPanel();
    bindHelpSubjects();
    bindScreenKeys();
    DialogRoles::of(this).setCancelButton(BotFecharComp);
}

TFormCadCaps::~TFormCadCaps() {
    if (FormCadCaps == this)
        FormCadCaps = nullptr;
}

// ---- window lifecycle

void TFormCadCaps::FormCreate() {
    resize(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadSuiteSettings();
}

void TFormCadCaps::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    // Without its lists (the server cannot be reached, say) the screen would stand unlocked and without a
    // login: the error is shown and the program ends.
    QTimer::singleShot(0, this, [this] {
        if (!SafeAction::completed([this] { FormActivate(); }))
            close();
    });
}

void TFormCadCaps::closeEvent(QCloseEvent* event) {
    if (!settleOpenEdit()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// A component still being edited when the window closes is saved as the navigator's post would save it, or
// dropped; "Cancelar", or a save that did not end the edit (a rule asked, refused or awaits a lot), keeps the
// window and the edit.
bool TFormCadCaps::settleOpenEdit() {
    if (!DM || !DM->Componentes.active() || !DM->Componentes.isEditing())
        return true;
    const QString description = DBEdit1->text().trimmed();
    const QString question = QStringLiteral("Gravar as alterações de %1?")
                                 .arg(description.isEmpty() ? DBEdit50->text().trimmed() : description);
    switch (MessageBoxes::current().askYesNoCancel(question)) {
    case MessageBoxes::Answer::Yes:
        DBNavigator1->press(DBNavigator::Button::Post); // under the open lot list it cannot: the list is awaited
        break;
    case MessageBoxes::Answer::No:
        SafeHandler::run([] { DM->Componentes.cancel(); });
        break;
    case MessageBoxes::Answer::Cancel:
        return false;
    }
    return !DM->Componentes.isEditing();
}

void TFormCadCaps::FormActivate() {
    activated_ = true;
    openComponentList();
    ScreenColours::paint(this, SuiteSettings::instance().screenColour());
    ScreenColours::paint(PainelComponentes, SuiteSettings::instance().screenColour());
    PainelComponentes->show();
    LockDataFields();
    checkDollarRate();
    loadCategories();
    DisableCommandButtons();
    CurrentUserName = GetWindowsUserName().left(CurrentUserNameCapacity);
    EditNome->setText(Win1252::toUnicode(CurrentUserName));
    PainelLogin->setGeometry(152, 109, 331, 130);
    PainelLogin->show();
    PainelLogin->raise();
    if (EditSenhaU->isEnabled() && EditSenhaU->isVisible())
        EditSenhaU->setFocus();
    DialogRoles::of(this).setCancelButton(BotCancSenha);
    DBNavigator1->setEnabled(false);
    DBEdit1->setEnabled(false);
    PainelComponentes->hide();
}

// The list arrives while the user types the password: its statement is checked here, in the activation's
// order, and its rows are fetched in the background, the first screenful first. A fetch that fails ends the
// program as a failed open does.
void TFormCadCaps::openComponentList() {
    DM->Componentes.OnFetchError = [this](ClientDataSet&, const std::exception& error) {
        const auto* dbError = dynamic_cast<const DbError*>(&error);
        MessageBoxes::current().showException(dbError ? dbError->message() : QString::fromLocal8Bit(error.what()));
        close();
    };
    DM->ComponentesLoader.open();
}

// The adjustment factor used as dollar rate must exist and not be 0 before anyone works here.
void TFormCadCaps::checkDollarRate() {
    ClientDataSet& rate = DM2->CotDolar;
    rate.open();
    if (rate.isEmpty()) {
        MessageBoxes::current().show(
            QStringLiteral("Favor informar o Fator de Ajuste no módulo \"Tabelas\" antes de prosseguir."));
        DM->Componentes.close();
        rate.close();
        QTimer::singleShot(0, this, &QWidget::close); // once this handler has finished
    } else if (rate.fieldByName("COTDOLAR").asDecimal().units == 0) {
        MessageBoxes::current().show(
            QStringLiteral("Favor informar o Fator de Ajustre no módulo \"Tabelas\" antes de prosseguir."));
        DM->Componentes.close();
        rate.close();
    }
    rate.close();
}

void TFormCadCaps::loadCategories() {
    ClientDataSet& groups = DM->GruposF;
    groups.open();
    groups.first();
    DBCBGrupo->clear();
    for (int row = 0; row < groups.recordCount(); ++row)
        DBCBGrupo->addItem(Win1252::toUnicode(groups.fieldByName("GRUPO").asBytesAt(row)));
    groups.close();
}

void TFormCadCaps::FormClose() {
    for (ClientDataSet* list : {&DM->Componentes, &DM2->CotDolar}) {
        try {
            list->close();
        } catch (const std::exception&) {
            // the window closes anyway
        }
    }
}

void TFormCadCaps::BotFecharCompClick() {
    close();
}

// ---- switching routines

QList<QWidget*> TFormCadCaps::commandButtons() const {
    return {botgradecomp, botsinonimos, BotPesqcomp, BotFichaTec, BotFecharComp};
}

QList<QWidget*> TFormCadCaps::lockableFields() const {
    return {DBEdit2,    DBEdit3,   DBEdit4,          DBEdit5,      DBEdit50,
            DBEditUnid, DBCBGrupo, DBEditFornecedor, DBECValidade, DBEditValidadeProdManip};
}

void TFormCadCaps::DisableCommandButtons() {
    for (QWidget* button : commandButtons())
        button->setEnabled(false);
}

void TFormCadCaps::EnableCommandButtons() {
    for (QWidget* button : commandButtons())
        button->setEnabled(true);
}

void TFormCadCaps::LockDataFields() {
    DBEdit1->setEnabled(true);
    for (QWidget* field : lockableFields())
        field->setEnabled(false);
}

void TFormCadCaps::UnlockDataFields() {
    DBEdit1->setEnabled(true);
    for (QWidget* field : lockableFields())
        field->setEnabled(true);
}

bool TFormCadCaps::mainPanelVisible() const {
    return !PainelComponentes->isHidden();
}

bool TFormCadCaps::descriptionUsable() const {
    return DBEdit1->isEnabled() && !DBEdit1->isHidden();
}

void TFormCadCaps::focusDescription() {
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TFormCadCaps::awaitDescription() {
    descriptionAwaited_ = true;
    DBEdit1->setReadOnly(false);
    if (!FocusMoves::trySetFocus(DBEdit1))
        descriptionAwaited_ = false;
}

QByteArray TFormCadCaps::descriptionText() const {
    return Win1252::fromUnicode(DBEdit1->text());
}

void TFormCadCaps::setDescriptionText(const QByteArray& text) {
    DBEdit1->setText(Win1252::toUnicode(text));
}

QByteArray TFormCadCaps::codeText() const {
    return Win1252::fromUnicode(DBEdit50->text());
}
