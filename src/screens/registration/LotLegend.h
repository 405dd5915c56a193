#pragma once

class QWidget;
class QPoint;

// The key to the lot list's colours, under the list: a red swatch for lots past their expiry and an orange one
// for lots expiring within LotExpiry::NearDays days, each with its words in the same colour.
class LotLegend {
public:
    // Builds the legend, named "LegendaLotes", at `place` on the panel.
    static QWidget* build(QWidget* panel, const QPoint& place);
};
