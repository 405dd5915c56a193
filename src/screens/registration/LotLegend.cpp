/*
 * Builds a row of colour keys for the lot list: each entry is a filled square in one of
 * LotExpiry's colours followed by its words in the same colour, added left to right to one
 * horizontal layout and closed by a stretch.
 */
#include "screens/registration/LotLegend.h"

#include "screens/registration/LotExpiry.h"
#include "screens/registration/SidePanelParts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
void addEntry(QWidget* legend, const QColor& colour, const QString& words) {
    auto* swatch = new QLabel(legend);
    swatch->setFixedSize(14, 14);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
    auto* label = new QLabel(words, legend);
    label->setFont(SidePanelParts::arial(12, true));
    SidePanelParts::colourText(label, colour);
    // The cast holds only because build gives the legend its QHBoxLayout before adding any entry.
    auto* layout = static_cast<QHBoxLayout*>(legend->layout());
    layout->addWidget(swatch);
    layout->addWidget(label);
    layout->addSpacing(18);
}
} // namespace

QWidget* LotLegend::build(QWidget* panel, const QPoint& place) {
    auto* legend = SidePanelParts::named(new QWidget(panel), "LegendaLotes");
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    addEntry(legend, LotExpiry::PastColour, QStringLiteral("Lote vencido"));
    addEntry(legend, LotExpiry::NearColour, QStringLiteral("Vence em até %1 dias").arg(LotExpiry::NearDays));
    layout->addStretch();
    legend->move(place);
    // The legend is placed by hand with move, so it takes the size its layout asks for.
    legend->resize(legend->sizeHint());
    return legend;
}
