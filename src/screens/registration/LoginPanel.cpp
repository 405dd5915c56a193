// The login panel of the registration screen; the check itself is in CheckUserLogin.cpp.
#include "screens/registration/UCadMatP.h"

#include "platform/messages/SafeHandler.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/EventHooks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace {
// Password characters show as '#'.
class HashPasswordStyle : public QProxyStyle {
public:
    // Only the password-character hint is changed. Every other hint falls through to the base
    // style, so the field otherwise looks like its neighbours.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void TFormCadCaps::buildLoginPanel() {
    // The panel sits at fixed pixel positions over the form.
    PainelLogin = ControlStyle::named(new QFrame(this), "PainelLogin");
    PainelLogin->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PainelLogin->setAutoFillBackground(true);
    PainelLogin->setGeometry(152, 109, 331, 130);
    // The panel starts hidden and is shown from elsewhere.
    PainelLogin->hide();

    Panel48 = ControlStyle::named(new QLabel(QStringLiteral("Identificação do Usuário"), PainelLogin), "Panel48");
    Panel48->setGeometry(0, 0, 331, 26);
    Panel48->setAlignment(Qt::AlignCenter);
    Panel48->setFont(ControlStyle::pixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    // The title label takes its colours from a style sheet, not from the palette.
    Panel48->setStyleSheet(QStringLiteral("background-color: navy; color: white;"));

    Bevel10 = ControlStyle::named(new QFrame(PainelLogin), "Bevel10");
    Bevel10->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel10->setGeometry(10, 33, 234, 89);

    Label216 = ControlStyle::named(new QLabel(QStringLiteral("Nome"), PainelLogin), "Label216");
    Label216->move(18, 51);
    Label217 = ControlStyle::named(new QLabel(QStringLiteral("Senha"), PainelLogin), "Label217");
    Label217->move(17, 82);

    EditNome = ControlStyle::named(new QLineEdit(PainelLogin), "EditNome");
    EditNome->setGeometry(63, 48, 166, 24);
    EditSenhaU = ControlStyle::named(new QLineEdit(PainelLogin), "EditSenhaU");
    EditSenhaU->setGeometry(63, 80, 73, 24);
    EditSenhaU->setEchoMode(QLineEdit::Password);
    auto* style = new HashPasswordStyle;
    // QWidget::setStyle does not take ownership, so parenting the style to the password field
    // deletes it together with the field.
    style->setParent(EditSenhaU);
    EditSenhaU->setStyle(style);
    Label216->setBuddy(EditNome);
    Label217->setBuddy(EditSenhaU);

    BotOkSenha = ControlStyle::named(new QPushButton(QStringLiteral("OK"), PainelLogin), "BotOkSenha");
    BotOkSenha->setGeometry(250, 47, 69, 25);
    ControlStyle::colourText(BotOkSenha, QColor(0, 0, 128));
    BotCancSenha = ControlStyle::named(new QPushButton(QStringLiteral("Cancela"), PainelLogin), "BotCancSenha");
    BotCancSenha->setGeometry(250, 76, 69, 25);
    ControlStyle::colourText(BotCancSenha, QColor(255, 0, 0));
    // One font is set on all six controls after they are built, overriding any font the
    // construction gave them.
    for (QWidget* control :
         {static_cast<QWidget*>(Label216), static_cast<QWidget*>(Label217), static_cast<QWidget*>(EditNome),
          static_cast<QWidget*>(EditSenhaU), static_cast<QWidget*>(BotOkSenha), static_cast<QWidget*>(BotCancSenha)})
        control->setFont(ControlStyle::arial(13, true));
    // With autoDefault off, neither button becomes the default when it has focus. Enter is then
    // left to the edits' OnKeyPress handlers.
    for (QPushButton* button : {BotOkSenha, BotCancSenha})
        button->setAutoDefault(false);
    // Tab runs name, password, OK, Cancel.
    QWidget::setTabOrder(EditNome, EditSenhaU);
    QWidget::setTabOrder(EditSenhaU, BotOkSenha);
    QWidget::setTabOrder(BotOkSenha, BotCancSenha);

    // Each handler runs inside SafeHandler::run, so an error is handled there instead of escaping
    // into event dispatch.
    EventHooks::on(EditNome).OnExit = [this] { SafeHandler::run([this] { EditNomeExit(); }); };
    // The key is captured by reference, so a handler that clears it reaches the key router.
    EventHooks::on(EditNome).OnKeyPress = [this](QChar& key) { SafeHandler::run([&] { EditNomeKeyPress(key); }); };
    EventHooks::on(EditSenhaU).OnKeyPress = [this](QChar& key) { SafeHandler::run([&] { EditSenhaUKeyPress(key); }); };
    // Using this as the connection context drops the slot when the form is destroyed.
    connect(BotOkSenha, &QPushButton::clicked, this, [this] { SafeHandler::run([this] { BotOkSenhaClick(); }); });
    connect(BotCancSenha, &QPushButton::clicked, this, [this] { SafeHandler::run([this] { BotCancSenhaClick(); }); });
}
