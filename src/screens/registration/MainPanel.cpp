// The main panel of the registration screen: button bar, data fields and the help menu.
#include "screens/registration/UCadMatP.h"

#include "data/udm.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/EventHooks.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Text colours of the command buttons and field labels built here.
const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);
const QColor Red(255, 0, 0);

} // namespace

// Lays the main panel over the whole form and gives it the help menu, whose single action runs the
// help handler.
void TFormCadCaps::buildMainPanel() {
    PainelComponentes = ControlStyle::named(new QFrame(this), "PainelComponentes");
    PainelComponentes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The layout on the form leaves no margin, so the sunken panel fills it and resizes with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PainelComponentes);
    PainelComponentes->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = ControlStyle::named(new QMenu(this), "PopupMenu1");
    ManualdeOperao1 = PopupMenu1->addAction(QStringLiteral("Ajuda"));
    ManualdeOperao1->setObjectName(QStringLiteral("ManualdeOperao1"));
    // Like every handler hooked up in this file, the action reaches its member only through
    // SafeHandler::run.
    connect(ManualdeOperao1, &QAction::triggered, this,
            [this] { SafeHandler::run([this] { ManualdeOperao1Click(); }); });
    carryHelpMenu(PainelComponentes);
}

// Right-clicking a control that carries the help menu opens it (after the control's own handler).
void TFormCadCaps::carryHelpMenu(QWidget* control) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives the point in the control's own coordinates; mapToGlobal turns it into the
    // screen point that popup needs.
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, control](const QPoint& at) { PopupMenu1->popup(control->mapToGlobal(at)); });
}

// Each command button sits on the bar at top 10 and height 45 at the given left and width, and its
// click calls the given member on this form.
QPushButton* TFormCadCaps::commandButton(const char* name, const QString& caption, int left, int width,
                                         const QColor& colour, void (TFormCadCaps::*handler)()) {
    auto* button = ControlStyle::named(new QPushButton(caption, PainelComponentes), name);
    button->setGeometry(left, 10, width, 45);
    // With click focus only, Tab never lands on a command button.
    button->setFocusPolicy(Qt::ClickFocus);
    // Turning off auto-default keeps a focused button from becoming the default, so Enter stays
    // with whatever DialogRoles names.
    button->setAutoDefault(false);
    ControlStyle::colourText(button, colour);
    connect(button, &QPushButton::clicked, this,
            [this, handler] { SafeHandler::run([this, handler] { (this->*handler)(); }); });
    carryHelpMenu(button);
    return button;
}

// The buttons sit 3 pixels apart: the first starts at 256, and 256 + 94 = 350 puts the next at
// 353, then 353 + 94 = 447 puts the one after at 450.
void TFormCadCaps::buildButtonBar() {
    DBNavigator1 = ControlStyle::named(new DBNavigator(PainelComponentes), "DBNavigator1");
    DBNavigator1->setGeometry(12, 10, 240, 45);
    // The navigator is tied to the components only once the data module exists; until then the
    // binding waits in dataBindings_.
    onDataModule([this] { DBNavigator1->setDataSource(&DM->DS_Componentes); });
    carryHelpMenu(DBNavigator1);
    botgradecomp =
        commandButton("botgradecomp", QStringLiteral("&Tabela"), 256, 94, Navy, &TFormCadCaps::botgradecompClick);
    botsinonimos =
        commandButton("botsinonimos", QStringLiteral("Si&nônimos"), 353, 94, Maroon, &TFormCadCaps::botsinonimosClick);
    BotPesqcomp =
        commandButton("BotPesqcomp", QStringLiteral("Pes&quisar"), 450, 112, Red, &TFormCadCaps::BotPesqcompClick);
    BotFichaTec = commandButton("BotFichaTec", QStringLiteral("Fic&ha Técnica"), 565, 112, Maroon,
                                &TFormCadCaps::BotFichaTecClick);
    BotFecharComp =
        commandButton("BotFecharComp", QStringLiteral("&Fechar"), 680, 93, Red, &TFormCadCaps::BotFecharCompClick);
    // Fechar alone gets a larger bold font than the other buttons.
    BotFecharComp->setFont(ControlStyle::arial(13, true));
}

// Bindings are only queued here; nothing touches DM until bindDataSources runs them.
void TFormCadCaps::onDataModule(std::function<void()> binding) {
    dataBindings_.push_back(std::move(binding));
}

// Must run after every build method has queued its bindings and once DM is valid, since each
// binding reads DM. The queue is never cleared, so a second call runs every binding again.
void TFormCadCaps::bindDataSources() {
    for (const auto& binding : dataBindings_)
        binding();
    DM->setScreen(this);
}

namespace {
// Labels end at x 188 and fields start at 195, leaving a 7-pixel gap between each label and its
// field.
constexpr int FieldLeft = 195;
constexpr int LabelRight = 188;
constexpr int FieldHeight = 24;

// Each label spans from the panel's left edge to LabelRight and is right-aligned, so all labels
// end at the same column.
QLabel* fieldLabel(QWidget* parent, const QString& caption, int top, int height, const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(0, top, LabelRight, height);
    ControlStyle::colourText(label, Navy);
    return label;
}

// Finds a field's label by its buddy among the direct children of the field's parent, or returns
// null; this works only for labels whose buddy was set, as dataField does.
QLabel* labelFor(QWidget* field) {
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == field)
            return label;
    return nullptr;
}

QLabel* unitLabel(QWidget* parent, const QString& caption, QWidget* besides) {
    auto* label = new QLabel(caption, parent);
    label->setFont(ControlStyle::arial(13));
    ControlStyle::colourText(label, Navy);
    // The unit words go 6 pixels right of the field and 4 below its top; for the expiry field at
    // left 195 and width 98, right() is 292, so the words start at 298.
    label->move(besides->geometry().right() + 6, besides->y() + 4);
    return label;
}
} // namespace

// The edit and its buddy label share the row at `top`; the binding to the component field waits in
// the queue like the others.
DBEdit* TFormCadCaps::dataField(const char* name, const char* field, const QString& caption, int top, int width) {
    auto* edit = ControlStyle::named(new DBEdit(PainelComponentes), name);
    edit->setGeometry(FieldLeft, top, width, FieldHeight);
    edit->setFont(ControlStyle::arial(13));
    fieldLabel(PainelComponentes, caption, top, FieldHeight, ControlStyle::arial(13))->setBuddy(edit);
    const QByteArray fieldName(field);
    // The lambda keeps its own copy of the field name for when the bindings run.
    onDataModule([edit, fieldName] {
        edit->setDataSource(&DM->DS_Componentes);
        edit->setDataField(fieldName);
    });
    return edit;
}

void TFormCadCaps::buildDataFields() {
    DBEdit1 = dataField("DBEdit1", "COMPONENTE", QStringLiteral("Descrição"), 73, 565);
    // The description field is taller than FieldHeight, so its label is set to the same 30-pixel
    // height below to stay aligned with it.
    DBEdit1->resize(565, 30);
    DBEdit1->setMaxLength(40);
    QFont large(QStringLiteral("Arial Rounded MT Bold"));
    large.setPixelSize(18);
    large.setBold(true);
    DBEdit1->setFont(large);
    ControlStyle::colourText(DBEdit1, Navy);
    // labelFor finds this label because dataField made the edit its buddy.
    QLabel* descriptionLabel = labelFor(DBEdit1);
    descriptionLabel->setFont(ControlStyle::arial(16));
    descriptionLabel->setGeometry(0, 73, LabelRight, 30);
    descriptionLabel->setToolTip(QStringLiteral("Consultar Descrição Padrao e Código DCB"));

    DBEdit50 = dataField("DBEdit50", "CODIGO", QStringLiteral("Código"), 107, 134);
    DBEdit50->setReadOnly(true);
    DBEdit50->setFocusPolicy(Qt::ClickFocus);
    DBEdit50->setFrame(true);
    ControlStyle::colourText(labelFor(DBEdit50), Qt::black);

    DBCBGrupo = ControlStyle::named(new DBComboBox(PainelComponentes), "DBCBGrupo");
    DBCBGrupo->setGeometry(FieldLeft, 137, 46, FieldHeight);
    DBCBGrupo->setFont(ControlStyle::arial(13));
    DBCBGrupo->addItem(QStringLiteral("C"));
    DBCBGrupo->addItem(QStringLiteral("S"));
    fieldLabel(PainelComponentes, QStringLiteral("Categoria"), 137, FieldHeight, ControlStyle::arial(13))
        ->setBuddy(DBCBGrupo);
    onDataModule([this] {
        DBCBGrupo->setDataSource(&DM->DS_Componentes);
        DBCBGrupo->setDataField("GRUPOF");
    });

    DBEditUnid = dataField("DBEditUnid", "UNID", QStringLiteral("Unidade"), 168, 43);
    DBEditUnid->setFocusPolicy(Qt::ClickFocus);
    // The unit field takes the palette's button colour as its input background.
    QPalette buttonFace = DBEditUnid->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    DBEditUnid->setPalette(buttonFace);

    DBEdit2 = dataField("DBEdit2", "CUSTOUNITR", QStringLiteral("Custo Unit. R$"), 198, 134);
    DBEdit5 = dataField("DBEdit5", "LOTE", QStringLiteral("Lote"), 229, 138);
    DBEditFornecedor = dataField("DBEditFornecedor", "FORNECEDOR", QStringLiteral("Fornecedor"), 259, 134);
    DBEditFornecedor->setReadOnly(true);
    DBEditFornecedor->setFocusPolicy(Qt::ClickFocus);
    DBECValidade = dataField("DBECValidade", "VALIDADE", QStringLiteral("Validade da Matéria Prima"), 290, 98);
    DBECValidade->setReadOnly(true);
    DBECValidade->setFocusPolicy(Qt::ClickFocus);
    DBECValidade->setEditMask(QStringLiteral("!99/99/00;1;_"));
    unitLabel(PainelComponentes, QStringLiteral("dd/mm/aa"), DBECValidade);
    DBEditValidadeProdManip =
        dataField("DBEditValidadeProdManip", "VALIDADEPRODMANIP", QStringLiteral("Validade após manipulado"), 320, 70);
    unitLabel(PainelComponentes, QStringLiteral("dias"), DBEditValidadeProdManip);
    DBEdit3 = dataField("DBEdit3", "ESTOQUECRITICO", QStringLiteral("Estoque mínimo"), 351, 99);
    DBEdit4 = dataField("DBEdit4", "ESTOQUEMAXIMO", QStringLiteral("Estoque máximo"), 382, 99);

    // read-only fields take the background of their panel
    for (DBEdit* edit : {DBEdit50, DBEditFornecedor, DBECValidade})
        ControlStyle::takeParentBackground(edit);
    // Chaining each pair sets the Tab path from the navigator down to maximum stock; the fields
    // with click focus only stay in the chain, but Tab passes over them.
    QWidget* order[] = {DBNavigator1, DBEdit1, DBEdit50,         DBCBGrupo,    DBEditUnid,
                        DBEdit2,      DBEdit5, DBEditFornecedor, DBECValidade, DBEditValidadeProdManip,
                        DBEdit3,      DBEdit4};
    // Starting at 1 links each entry to the one before it: twelve entries give eleven links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    onEnter(DBEdit1, &TFormCadCaps::DBEdit1Enter);
    onKeyPress(DBEdit1, &TFormCadCaps::DBEdit1KeyPress);
    onExit(DBEdit1, &TFormCadCaps::DBEdit1Exit);
    // The casts give the initializer list a single element type.
    for (QWidget* carrier :
         {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit50), static_cast<QWidget*>(DBEdit2),
          static_cast<QWidget*>(DBEditFornecedor), static_cast<QWidget*>(DBEditValidadeProdManip)})
        carryHelpMenu(carrier);
}

void TFormCadCaps::onEnter(QWidget* control, void (TFormCadCaps::*handler)()) {
    EventHooks::on(control).OnEnter = [this, handler] { SafeHandler::run([this, handler] { (this->*handler)(); }); };
}

void TFormCadCaps::onExit(QWidget* control, void (TFormCadCaps::*handler)()) {
    EventHooks::on(control).OnExit = [this, handler] { SafeHandler::run([this, handler] { (this->*handler)(); }); };
}

// Unlike the enter and exit hooks, the key handler can change the key it gets.
void TFormCadCaps::onKeyPress(QWidget* control, void (TFormCadCaps::*handler)(QChar&)) {
    EventHooks::on(control).OnKeyPress = [this, handler](QChar& key) {
        // The key is captured by reference, so a handler that clears it (as the Enter and Esc
        // handlers do) changes the key the hook passed in.
        SafeHandler::run([this, handler, &key] { (this->*handler)(key); });
    };
}
