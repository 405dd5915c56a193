// The controls of the tutorial window, built in the order they lie on it (the warning on top).
#include "screens/tutorial/UnitDOC.h"

#include "data/udm.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBMemo.h"
#include "screens/tutorial/PageNumberLabel.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {
const QColor Navy(0, 0, 128);

// Gives a DBMemo its object name, no frame, the given font and navy text; size, data field and
// scrolling are left to the caller.
DBMemo* borderlessMemo(QWidget* parent, const char* name, const QFont& font) {
    auto* memo = ControlStyle::named(new DBMemo(parent), name);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFont(font);
    ControlStyle::colourText(memo, Navy);
    return memo;
}

// Joined with line breaks so the centred label shows eight lines; the limit it names is the
// PageCapacity that DBRichEdit1Change checks.
QString warningText() {
    return QStringList{QStringLiteral("PROBLEMA:"),
                       QStringLiteral("Foi ultrapassado o limite de"),
                       QStringLiteral("1000 caracteres por página."),
                       QStringLiteral("O texto excedente não será"),
                       QStringLiteral("gravado no tutorial."),
                       QStringLiteral("SOLUÇAO:"),
                       QStringLiteral("Crie uma nova página e "),
                       QStringLiteral("cole nela o texto excedente.")}
        .join(QLatin1Char('\n'));
}
} // namespace

void TForm2::buildTitle() {
    // bold also where another family stands in for this one
    DBEdit1 =
        borderlessMemo(this, "DBEdit1", ControlStyle::pixelFont(QStringLiteral("Arial Rounded MT Bold"), 15, true));
    // Read-only yet focusable by a click, so the subject can be selected but not typed into.
    DBEdit1->setReadOnly(true);
    DBEdit1->setFocusPolicy(Qt::ClickFocus);
    DBEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Centring is set on the document's default text option, which covers every paragraph the
    // field fills in.
    QTextOption centred = DBEdit1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    DBEdit1->document()->setDefaultTextOption(centred);
    DBEdit1->setDataField("ASSUNTO");
}

void TForm2::buildPageText() {
    DBRichEdit1 = borderlessMemo(this, "DBRichEdit1", ControlStyle::pixelFont(QStringLiteral("Arial"), 13));
    // Always shown, so the text width is the same for short and long pages.
    DBRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBRichEdit1->setDataField("TEXTO");
    DBRichEdit1->setToolTip(QStringLiteral("0")); // the count of the empty box; each change counts again
    // Each change recounts the page through DBRichEdit1Change, wrapped in SafeHandler::run like
    // every handler here.
    connect(DBRichEdit1, &DBMemo::textChanged, this, [this] { SafeHandler::run([this] { DBRichEdit1Change(); }); });

    PopupMenu1 = ControlStyle::named(new QMenu(this), "PopupMenu1");
    Incluirnovapgina1 = PopupMenu1->addAction(QStringLiteral("Incluir nova página"));
    Incluirnovapgina1->setObjectName(QStringLiteral("Incluirnovapgina1"));
    connect(Incluirnovapgina1, &QAction::triggered, this,
            [this] { SafeHandler::run([this] { Incluirnovapgina1Click(); }); });
    Excluirpginacorrente1 = PopupMenu1->addAction(QStringLiteral("Excluir página corrente"));
    Excluirpginacorrente1->setObjectName(QStringLiteral("Excluirpginacorrente1"));
    connect(Excluirpginacorrente1, &QAction::triggered, this,
            [this] { SafeHandler::run([this] { Excluirpginacorrente1Click(); }); });
    // The custom policy replaces the standard edit menu with PopupMenu1, shown at the click point
    // turned into screen coordinates.
    DBRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBRichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBRichEdit1->mapToGlobal(at)); });
}

void TForm2::buildPageButtons() {
    // With autoDefault off no arrow button becomes the dialog's default, so Enter never presses
    // one; the member pointer lets both buttons share one wiring.
    const auto pageButton = [this](const char* name, QStyle::StandardPixmap arrow, void (TForm2::*handler)()) {
        auto* button = ControlStyle::named(new QPushButton(this), name);
        button->setIcon(style()->standardIcon(arrow));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, handler] { SafeHandler::run([this, handler] { (this->*handler)(); }); });
        return button;
    };
    // BitBtn2 moves to the prior page and BitBtn1 to the next; FormResize puts BitBtn2 on the left
    // half.
    BitBtn2 = pageButton("BitBtn2", QStyle::SP_ArrowLeft, &TForm2::BitBtn2Click);
    BitBtn1 = pageButton("BitBtn1", QStyle::SP_ArrowRight, &TForm2::BitBtn1Click);
}

void TForm2::buildWarning() {
    // A fixed 242 by 173 box over the top left of the title and page text; built after them, it
    // lies above them while shown.
    Aviso = ControlStyle::named(new QLabel(warningText(), this), "Aviso");
    Aviso->setGeometry(5, 4, 242, 173);
    Aviso->setFont(ControlStyle::pixelFont(QStringLiteral("Arial"), 13, true));
    Aviso->setAlignment(Qt::AlignCenter);
    QPalette colours = Aviso->palette();
    colours.setColor(QPalette::Window, Qt::yellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    Aviso->setPalette(colours);
    // Without auto-fill the label would not paint the yellow Window colour behind its text.
    Aviso->setAutoFillBackground(true);
    Aviso->hide();
}

// Run from the constructor and again from FormActivate, so the controls are bound even when DM
// appears after the window is built.
void TForm2::bindPageControls() {
    if (!DM)
        return;
    DBEdit1->setDataSource(&DM->DS_Tutorial);
    DBRichEdit1->setDataSource(&DM->DS_Tutorial);
    LabelPagina->setDataSource(&DM->DS_Tutorial);
}
