/*
 * Lays out one component's technical sheet on an A4 page and sends it to a PDF file or to a
 * printer, both through paintOn, which sets the margins, opens and closes the painter and turns
 * the result into an Outcome. paint stacks the title, the description, a rule, the register and
 * the sheet's text from the top, each block starting where the one before it ended. The footer is
 * pinned to the bottom of the page. Only the sheet's text shrinks its letters, down to a floor, to
 * fit the space between the register and the footer.
 */
#include "screens/registration/TechnicalSheetPage.h"

#include "platform/db/BrazilianForms.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {
// Left, top, right and bottom margins, which paintOn applies in QPageLayout::Millimeter units.
const QMarginsF PageMargins(18, 15, 18, 15); // millimetres
// The floor for shrinking the sheet's text: text that still overflows at this size is drawn cut.
constexpr qreal SmallestSheetPoints = 6;

QFont pageFont(qreal points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping); // no ligatures: the PDF's text is found as it was typed
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws wrapped text from the top of the area; returns the height it took.
qreal drawWrapped(QPainter& painter, const QRectF& area, const QString& text, const QFont& font) {
    painter.setFont(font);
    // Measured with the same flags and font as the drawing, so the returned height is what the
    // text takes, even when that is taller than the area.
    const QRectF used = painter.boundingRect(area, Qt::TextWordWrap, text);
    painter.drawText(area, Qt::TextWordWrap, text);
    return used.height();
}
} // namespace

TechnicalSheetPage::TechnicalSheetPage(Content content) : content_(std::move(content)) {}

TechnicalSheetPage::Outcome TechnicalSheetPage::writePdf(const QString& path) const {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Ficha Técnica - %1").arg(content_.description));
    return paintOn(writer);
}

TechnicalSheetPage::Outcome TechnicalSheetPage::print(QPrinter& printer) const {
    return paintOn(printer);
}

TechnicalSheetPage::Outcome TechnicalSheetPage::paintOn(QPagedPaintDevice& device) const {
    // Set before the painter begins so that the paint rectangle read below already excludes the
    // margins.
    device.setPageMargins(PageMargins, QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::Failed;
    // The drawing area starts at the origin and spans the paint rectangle in pixels at the
    // device's vertical logical resolution.
    const QSizeF size = device.pageLayout().paintRectPixels(device.logicalDpiY()).size();
    const bool whole = paint(painter, QRectF(QPointF(), size));
    // A failed end outranks a cut text: the result is Failed, not Cut.
    if (!painter.end())
        return Outcome::Failed;
    return whole ? Outcome::Whole : Outcome::Cut;
}

bool TechnicalSheetPage::paint(QPainter& painter, const QRectF& area) const {
    painter.setPen(Qt::black);
    // One 10-point line on this device is the spacing unit, and the footer is two of these units
    // high.
    const qreal gap = QFontMetricsF(pageFont(10), painter.device()).height();
    qreal top = area.top();
    top += drawWrapped(painter, area, QStringLiteral("Ficha Técnica"), pageFont(18, true));
    // The page is moved down by the height the title took.
    top += drawWrapped(painter, area.adjusted(0, top - area.top(), 0, 0), content_.description, pageFont(14, true));
    top += gap / 2;
    painter.drawLine(QPointF(area.left(), top), QPointF(area.right(), top));
    top += gap / 2;
    top += paintRegister(painter, QRectF(area.left(), top, area.width(), area.bottom() - top));
    top += gap;
    // The footer is reserved first, so the sheet's text ends where the footer begins.
    const qreal footerHeight = 2 * gap;
    const bool whole =
        paintSheetText(painter, QRectF(area.left(), top, area.width(), area.bottom() - footerHeight - top));
    paintFooter(painter, QRectF(area.left(), area.bottom() - footerHeight, area.width(), footerHeight));
    return whole;
}

// The register, one line per item: its name on the left, its value wrapped on the right.
qreal TechnicalSheetPage::paintRegister(QPainter& painter, const QRectF& area) const {
    // An empty shelf life stays empty rather than showing " dias" alone.
    const QString shelfLife =
        content_.shelfLifeDays.isEmpty() ? QString() : QStringLiteral("%1 dias").arg(content_.shelfLifeDays);
    const QList<QPair<QString, QString>> items{
        {QStringLiteral("Código"), content_.code},
        {QStringLiteral("Categoria"), content_.category},
        {QStringLiteral("Unidade"), content_.unit},
        {QStringLiteral("Lote"), content_.lot},
        {QStringLiteral("Fornecedor"), content_.supplier},
        {QStringLiteral("Validade da matéria prima"), content_.expiry},
        {QStringLiteral("Validade após manipulado"), shelfLife},
        {QStringLiteral("Sinônimos"), content_.synonyms.join(QStringLiteral("; "))}};
    // On A4 with these margins the area is 174 mm wide, so the names take about 55.7 mm.
    const qreal nameWidth = area.width() * 0.32;
    qreal top = area.top();
    for (const auto& [name, value] : items) {
        const QRectF nameArea(area.left(), top, nameWidth, area.bottom() - top);
        const QRectF valueArea(area.left() + nameWidth, top, area.width() - nameWidth, area.bottom() - top);
        const qreal nameHeight = drawWrapped(painter, nameArea, name + QLatin1Char(':'), pageFont(10, true));
        const qreal valueHeight = drawWrapped(painter, valueArea, value, pageFont(10));
        // A value wrapped over several lines pushes the next item down by its full height.
        top += std::max(nameHeight, valueHeight);
    }
    return top - area.top();
}

// The sheet's text fills the rest of the page; a long text is set smaller so that all of it fits.
bool TechnicalSheetPage::paintSheetText(QPainter& painter, const QRectF& area) const {
    const qreal headingHeight = drawWrapped(painter, area, QStringLiteral("Ficha técnica"), pageFont(12, true));
    // The text starts 1.3 heading heights down, leaving space under the heading.
    const QRectF textArea = area.adjusted(0, headingHeight * 1.3, 0, 0);
    const auto fitsAt = [&](qreal points) {
        painter.setFont(pageFont(points));
        return painter.boundingRect(textArea, Qt::TextWordWrap, content_.sheet).height() <= textArea.height();
    };
    qreal points = 10;
    // Tries 10, 9.5, 9 and so on: a text that first fits at 8 points stops there, and one that
    // never fits stops at 6.
    while (points > SmallestSheetPoints && !fitsAt(points))
        points -= 0.5;
    // Checked again at the final size so that the caller learns whether even 6 points overflowed.
    const bool fits = fitsAt(points);
    // Drawn even when it does not fit, and clipped at the area's bottom, above the footer.
    drawWrapped(painter, textArea, content_.sheet, pageFont(points));
    return fits;
}

void TechnicalSheetPage::paintFooter(QPainter& painter, const QRectF& area) const {
    painter.drawLine(area.topLeft(), area.topRight());
    const QString printed = QStringLiteral("Impresso em %1 às %2 por %3")
                                .arg(BrazilianForms::date(content_.printedAt.date()),
                                     content_.printedAt.toString(QStringLiteral("HH:mm")), content_.user);
    painter.setFont(pageFont(9));
    // The footer text sits a quarter of the footer's height below the rule.
    painter.drawText(area.adjusted(0, area.height() / 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, printed);
}
