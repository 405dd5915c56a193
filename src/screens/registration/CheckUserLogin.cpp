// The login check of the registration screen: who may work, and on which workstation.
#include "screens/registration/UCadMatP.h"

#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/FocusMoves.h"
#include "session/AccessMark.h"
#include "session/AllocateWorkstation.h"
#include "session/CurrentUserName.h"
#include "session/EncodeCredential.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The message repeats the name as typed, not its upper-cased form.
QString notAuthorised(const QString& typedName) {
    return QStringLiteral("Usuário ") + typedName + QStringLiteral(" não autorizado");
}
} // namespace

void TFormCadCaps::EditNomeExit() {
    EditNome->setText(Win1252::toUnicode(AsciiCase::upper(Win1252::fromUnicode(EditNome->text()))));
}

void TFormCadCaps::EditNomeKeyPress(QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    // A null key tells the key router that Enter was consumed, so the edit never receives it.
    key = QChar();
    FocusMoves::selectNext(EditNome);
}

void TFormCadCaps::EditSenhaUKeyPress(QChar& key) {
    if (key != QLatin1Char('\r'))
        return;
    key = QChar();
    // Enter in the password field runs the same check as the OK button.
    CheckUserLogin();
}

void TFormCadCaps::BotOkSenhaClick() {
    CheckUserLogin();
}

void TFormCadCaps::BotCancSenhaClick() {
    PainelLogin->hide();
    close();
}

void TFormCadCaps::CheckUserLogin() {
    // An empty name is rejected before the users dataset is opened.
    if (EditNome->text().isEmpty()) {
        MessageBoxes::current().show(QStringLiteral("Não foi informado o Nome do Usuário."));
        FocusMoves::trySetFocus(EditNome);
        return;
    }
    ClientDataSet& users = DM->Usuarios;
    users.open();
    const QByteArray typedName = AsciiCase::upper(Win1252::fromUnicode(EditNome->text()));
    // The lookup uses the full upper-cased name. The access check and the session name use it cut
    // to CurrentUserNameCapacity bytes.
    const QByteArray candidate = typedName.left(CurrentUserNameCapacity);
    if (!users.locate("USUARIO", EncodeCredential(typedName))) {
        MessageBoxes::current().show(notAuthorised(EditNome->text()));
        FocusMoves::trySetFocus(EditNome);
        users.close();
        return;
    }
    const QByteArray password = AsciiCase::upper(Win1252::fromUnicode(EditSenhaU->text()));
    // The password is upper-cased and encoded like the name, so the letter case typed does not
    // matter.
    if (EncodeCredential(password) != users.fieldByName("SENHA").asBytes()) {
        MessageBoxes::current().show(QStringLiteral("Senha incorreta. Tente novamente."));
        FocusMoves::trySetFocus(EditSenhaU);
        users.close();
        return;
    }
    // ACESSO is read before the dataset is closed. Every path out after open closes it.
    const QByteArray access = users.fieldByName("ACESSO").asBytes();
    users.close();
    if (!AccessMark::matches(access, candidate)) {
        MessageBoxes::current().show(notAuthorised(EditNome->text()));
        FocusMoves::trySetFocus(EditNome);
        return;
    }
    DM->ComponentesLoader.waitForFirstRows(); // the rest of the list comes behind the main panel
    PainelComponentes->show();
    PainelLogin->hide();
    EditNome->clear();
    EditSenhaU->clear();
    // From here Esc answers the close button of the components panel.
    DialogRoles::of(this).setCancelButton(BotFecharComp);
    DBNavigator1->setEnabled(true);
    DBEdit1->setEnabled(true);
    FocusMoves::trySetFocus(DBEdit1);
    EnableCommandButtons();

    // CurrentUserName is set before AllocateWorkstation runs. An empty result closes the screen
    // even though the panels were already switched.
    CurrentUserName = candidate;
    if (AllocateWorkstation().isEmpty()) {
        MessageBoxes::current().show(QStringLiteral("Não foi identificada uma área de trabalho para o usuáro ") +
                                     Win1252::toUnicode(CurrentUserName));
        close();
    }
}
