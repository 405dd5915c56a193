// The technical sheet: the free text of the current component, written while the record is in edit state
// and saved with the record; printed on paper or into a PDF for the quality records.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/SidePanelParts.h"
#include "screens/registration/TechnicalSheetPage.h"

#include "data/udm.h"
#include "platform/db/BrazilianForms.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/ProgramEndRequested.h"
#include "platform/text/Win1252.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DialogRoles.h"
#include "platform/ui/DocumentDialogs.h"
#include "platform/ui/FocusMoves.h"
#include "session/CurrentUserName.h"

#include <QFrame>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr QRect SheetPlace(89, 117, 685, 418);

// "Salvar" holds Esc while the sheet shows; afterwards Esc goes back to whichever button held it before.
QPointer<QAbstractButton> cancelBeforeSheet;

QString componentText(const char* column) {
    return BrazilianForms::value(DM->Componentes.fieldByName(column).value());
}

QStringList synonymsOfTheComponent() {
    QStringList synonyms;
    ClientDataSet& list = DM->Sinonimos;
    list.completePending(); // the synonyms of the component shown, even read while the list still moves
    if (!list.active())
        return synonyms;
    for (int row = 0; row < list.recordCount(); ++row)
        synonyms << BrazilianForms::value(list.fieldByName("APELIDO").valueAt(row));
    std::sort(synonyms.begin(), synonyms.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return synonyms;
}

// What the record holds now, edits not yet saved included: the page shows what the user sees.
TechnicalSheetPage::Content sheetContent(const QString& sheetText) {
    return {componentText("CODIGO"),      componentText("COMPONENTE"),
            componentText("GRUPOF"),      componentText("UNID"),
            componentText("LOTE"),        componentText("FORNECEDOR"),
            componentText("VALIDADE"),    componentText("VALIDADEPRODMANIP"),
            synonymsOfTheComponent(),     sheetText,
            QDateTime::currentDateTime(), Win1252::toUnicode(CurrentUserName)};
}

// A page printed whole says nothing; one cut short or not printed is told.
void tellPrintOutcome(TechnicalSheetPage::Outcome outcome, const QPrinter& printer) {
    if (outcome == TechnicalSheetPage::Outcome::Cut)
        MessageBoxes::current().show(QStringLiteral("O texto da ficha técnica não coube em uma página.\r"
                                                    "Foi impresso somente até o fim da página."));
    else if (outcome == TechnicalSheetPage::Outcome::Failed)
        MessageBoxes::current().show(
            printer.outputFormat() == QPrinter::PdfFormat
                ? QStringLiteral("Não foi possível gravar o arquivo %1.").arg(printer.outputFileName())
                : QStringLiteral("Não foi possível imprimir a ficha técnica."));
}
} // namespace

void TFormCadCaps::buildTechnicalSheetPanel() {
    using Parts = SidePanelParts;
    PainelFichaTecnica = Parts::panel(PainelComponentes, "PainelFichaTecnica", SheetPlace.size());
    PainelFichaTecnica->setFrameStyle(QFrame::NoFrame); // the background of the panel it lies on
    Parts::heading(PainelFichaTecnica, QStringLiteral("Ficha Técnica"), 24);

    DBFichaTec = Parts::named(new DBMemo(PainelFichaTecnica), "DBFichaTec");
    DBFichaTec->setGeometry(95, 32, 496, 325);
    QFont candara(QStringLiteral("Candara"));
    candara.setPixelSize(16);
    DBFichaTec->setFont(candara);
    Parts::colourText(DBFichaTec, Qt::black);

    BotFecharFT = Parts::button(PainelFichaTecnica, "BotFecharFT", QStringLiteral("Salvar"), Parts::Red,
                                QRect(225, 370, 235, 38), [this] { BotFecharFTClick(); });
    BotImprimirFT = Parts::button(PainelFichaTecnica, "BotImprimirFT", QStringLiteral("&Imprimir"), Parts::Navy,
                                  QRect(470, 370, 121, 38), [this] { BotImprimirFTClick(); });
    onDataModule([this] {
        DBFichaTec->setDataSource(&DM->DS_Componentes);
        DBFichaTec->setDataField("FICHATECNICA");
    });
}

void TFormCadCaps::BotFichaTecClick() {
    DisableCommandButtons();
    SidePanelParts::showAt(PainelFichaTecnica, SheetPlace);
    DialogRoles& roles = DialogRoles::of(this);
    cancelBeforeSheet = roles.cancelButton();
    roles.setCancelButton(BotFecharFT);
    DM->Componentes.edit(); // its before-edit rule unlocks the fields
    FocusMoves::trySetFocus(DBFichaTec);
}

void TFormCadCaps::BotFecharFTClick() {
    try {
        DM->Componentes.post();
    } catch (const ProgramEndRequested&) {
        throw;
    } catch (const std::exception&) {
        // the record rules have told the user already and left the record as it must stay
    }
    EnableCommandButtons();
    PainelFichaTecnica->hide();
    DialogRoles::of(this).setCancelButton(cancelBeforeSheet);
}

// Printing changes nothing in the record: the sheet stays open for writing afterwards.
void TFormCadCaps::BotImprimirFTClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Ficha Técnica"));
    if (DocumentDialogs::current().choosePrinter(this, printer)) {
        const TechnicalSheetPage page(sheetContent(DBFichaTec->toPlainText()));
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        tellPrintOutcome(toFile ? page.writePdf(printer.outputFileName()) : page.print(printer), printer);
    }
    FocusMoves::trySetFocus(DBFichaTec);
}
