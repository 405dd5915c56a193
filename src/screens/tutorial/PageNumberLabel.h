#pragma once

#include <QLabel>

class ClientDataSet;
class DataSource;
class FieldLink;

// "Página N de M" on the tutorial window: N the shown page's place among the subject's pages in page order, M
// their count, a page being added counted with them. It lies in the strip under the page buttons and follows
// them, so that it takes no control's room at any window size, in the largest letters (up to 11 pixels) that the
// strip left by the window's frame holds.
class PageNumberLabel : public QLabel {
    Q_OBJECT
public:
    // Placed under the two page buttons, from the left one's left edge to the right one's right edge.
    PageNumberLabel(QWidget* window, QWidget* previousButton, QWidget* nextButton);

    void setDataSource(DataSource* source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text for the pages as they stand; empty without pages.
    static QString textFor(const ClientDataSet& pages);
    void showPlace();
    void layOut();

    FieldLink* pages_;
    QWidget* previous_;
    QWidget* next_;
};
