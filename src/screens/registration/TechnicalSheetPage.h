#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QRectF;

// The technical sheet of one component on one A4 page, for the pharmacy's quality records: the component's
// register, its synonyms, the sheet's text, and when and by whom it was printed, dates in Brazilian form.
class TechnicalSheetPage {
public:
    // What the page shows, each value as the reader must see it.
    struct Content {
        QString code;
        QString description;
        QString category;
        QString unit;
        QString lot;
        QString supplier;
        QString expiry;
        QString shelfLifeDays;
        QStringList synonyms;
        QString sheet;
        QDateTime printedAt;
        QString user;
    };

    // Printed whole; printed with the sheet's text cut at the page's end, even in the smallest letters; not
    // printed at all (the file cannot be written, the printer cannot be started).
    enum class Outcome { Whole, Cut, Failed };

    explicit TechnicalSheetPage(Content content);

    Outcome writePdf(const QString& path) const;
    Outcome print(QPrinter& printer) const;

private:
    Outcome paintOn(QPagedPaintDevice& device) const;
    // False when the sheet's text did not fit.
    bool paint(QPainter& painter, const QRectF& area) const;
    qreal paintRegister(QPainter& painter, const QRectF& area) const;
    bool paintSheetText(QPainter& painter, const QRectF& area) const;
    void paintFooter(QPainter& painter, const QRectF& area) const;

    Content content_;
};
