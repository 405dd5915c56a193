#include "screens/tutorial/PageNumberLabel.h"

#include "platform/db/ClientDataSet.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/FieldLink.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

PageNumberLabel::PageNumberLabel(QWidget* window, QWidget* previousButton, QWidget* nextButton)
    : QLabel(window), pages_(new FieldLink(this)), previous_(previousButton), next_(nextButton) {
    ControlStyle::nameWidget(this, "LabelPagina");
    pages_->Show = [this] { showPlace(); }; // at every move, state change and re-read of the pages
    ControlStyle::colourText(this, QColor(0, 0, 128));
    setAlignment(Qt::AlignCenter);
    // the buttons move and resize with every layout of the window, after the window's own size changed
    for (QWidget* watched : {window, previous_, next_})
        watched->installEventFilter(this);
    layOut();
}

void PageNumberLabel::setDataSource(DataSource* source) {
    pages_->setDataSource(source);
}

QString PageNumberLabel::textFor(const ClientDataSet& pages) {
    if (!pages.active())
        return {};
    const bool adding = pages.state() == DataSetState::Insert;
    const int count = pages.recordCount() + (adding ? 1 : 0);
    const int place = adding ? pages.insertPosition() + 1 : pages.recNo();
    if (count == 0 || place < 1)
        return {};
    return QStringLiteral("Página %1 de %2").arg(place).arg(count);
}

void PageNumberLabel::showPlace() {
    const ClientDataSet* pages = pages_->dataSet();
    setText(pages ? textFor(*pages) : QString());
}

bool PageNumberLabel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        layOut();
    return QLabel::eventFilter(watched, event);
}

namespace {
constexpr int LargestPixels = 11;
constexpr int SmallestPixels = 8;
} // namespace

void PageNumberLabel::layOut() {
    const int top = previous_->geometry().bottom() + 1;
    const int right = next_->geometry().right();
    setGeometry(previous_->x(), top, right - previous_->x() + 1, std::max(0, parentWidget()->height() - top));
    // the strip is as high as the window's frame leaves it: the largest letters that fit in it
    QFont letters = ControlStyle::arial(LargestPixels);
    while (letters.pixelSize() > SmallestPixels && QFontMetrics(letters).height() > height())
        letters.setPixelSize(letters.pixelSize() - 1);
    if (letters != font())
        setFont(letters);
}
