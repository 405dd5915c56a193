// The cost check on leaving the cost field, and the derived cost and sale prices it recomputes.
#include "screens/registration/UCadMatP.h"

#include "screens/registration/ScreenColours.h"

#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/db/DisplayFormat.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/FocusMoves.h"
#include "settings/SuiteSettings.h"

namespace {
constexpr double LeastCost = 0.0001;

// The cost as the field shows it, group separators included; a text that is no number passes as the least
// cost, so that the calculation runs on the stored value.
double shownCost(const QString& text) {
    const auto number = DisplayFormat::readNumber(text);
    return number ? number->toDouble() : LeastCost;
}

Field& componentField(const char* name) {
    return DM->Componentes.fieldByName(name);
}

double valueOf(const char* name) {
    return componentField(name).asFloat();
}

// Read at every use: another program of the suite may change the rate at any time.
double dollarRate() {
    return DM2->CotDolar.fieldByName("COTDOLAR").asFloat();
}

double corrected(double price) {
    return SuiteSettings::instance().correctionFactorOn() ? price * valueOf("FATORCORRECAO") : price;
}

// The dilution factor applies to the price as its field stores it.
void dilute(const char* priceName) {
    if (!SuiteSettings::instance().dilutionFactorOn())
        return;
    Field& price = componentField(priceName);
    price.setAsFloat(price.asFloat() * valueOf("FATORDILUICAO"));
}

// The cost in dollars decides both prices and replaces the cost in reais.
void priceFromDollars() {
    const double dollarCost = valueOf("CUSTOUNITUS");
    componentField("CUSTOUNITR").setAsFloat(dollarCost * dollarRate());
    const double divisor = valueOf("DIVISORUNID");
    if (divisor == 0)
        return;
    componentField("PRECOUS").setAsFloat(corrected(dollarCost * valueOf("MULTIPLICADOR") / divisor));
    dilute("PRECOUS");
    componentField("PRECOR").setAsFloat(corrected(dollarCost * valueOf("MULTIPLICADOR") / divisor * dollarRate()));
    dilute("PRECOR");
}

void priceFromReais() {
    componentField("PRECOUS").setAsFloat(0);
    const double divisor = valueOf("DIVISORUNID");
    if (divisor == 0)
        return;
    componentField("PRECOR").setAsFloat(corrected(valueOf("CUSTOUNITR") * valueOf("MULTIPLICADOR") / divisor));
    dilute("PRECOR");
}
} // namespace

void TFormCadCaps::DBEdit2Exit() {
    ScreenColours::paintField(DBEdit2, ScreenColours::windowBackground());
    if (!DBEdit2->isEnabled()) // locked under the focus by a post or cancel: the record is no longer edited
        return;
    if (shownCost(DBEdit2->text()) < LeastCost) {
        MessageBoxes::current().show(
            QStringLiteral("Atenção: O Valor Unitário não pode ser menor que \"R$ 0.0001\",\rFavor Corrigir!"));
        FocusMoves::trySetFocus(DBEdit2);
        return;
    }
    ComputePrices();
}

// Results are stored at the fields' own precision; the record stays in edit state until the user posts it.
void TFormCadCaps::ComputePrices() {
    DM2->CotDolar.open();
    DM->Componentes.edit();
    if (valueOf("CUSTOUNITUS") > 0)
        priceFromDollars();
    else
        priceFromReais();
    DM2->CotDolar.close();
}
