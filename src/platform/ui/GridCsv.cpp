/*
 * Turns what a grid shows into CSV bytes. shownColumns fixes the column list once, in header
 * order. The title row and each record row then go through line, which quotes each cell and ends
 * with CR LF. Each grid row is mapped to its dataset record, and each value is formatted by
 * BrazilianForms. write builds the whole text with of and saves it through QSaveFile.
 */
#include "platform/ui/GridCsv.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSetTableModel.h"

#include "platform/db/BrazilianForms.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Field.h"

#include <QHeaderView>
#include <QSaveFile>

namespace {
// A value with none of ';', '"', CR or LF passes unchanged. Otherwise inner quotes are doubled and
// the whole is wrapped, so 5" tubo becomes "5"" tubo".
QString quoted(const QString& value) {
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    QString escaped = value;
    return QLatin1Char('"') + escaped.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The model's columns in the order the header shows them, hidden ones left out.
QList<int> shownColumns(const DBGrid& grid) {
    const QHeaderView* header = grid.horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Walking visual positions and mapping each to its logical index follows columns the user
        // dragged: if model column 3 is shown first, 3 leads the list.
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            columns << column;
    }
    return columns;
}

QString line(const QStringList& values) {
    QStringList cells;
    for (const QString& value : values)
        cells << quoted(value);
    return cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}
} // namespace

QByteArray GridCsv::of(const DBGrid& grid) {
    const DataSetTableModel& model = *grid.dataModel();
    const QList<int> columns = shownColumns(grid);
    QStringList titles;
    for (int column : columns)
        titles << model.headerData(column, Qt::Horizontal).toString().trimmed();
    QString text = line(titles);
    for (int row = 0; row < model.rowCount(); ++row) {
        // Grid rows and dataset records are matched through the model, not by position.
        const int record = model.recordIndexAt(row);
        if (record < 0) // a record being inserted is not in the list yet
            continue;
        QStringList values;
        for (int column : columns) {
            const Field* field = model.fieldAt(column);
            // A column without a field still gets an empty cell, so every row has as many cells as
            // the title row.
            values << (field ? BrazilianForms::value(field->valueAt(record)) : QString());
        }
        text += line(values);
    }
    // The three leading bytes are the UTF-8 byte-order mark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool GridCsv::write(const DBGrid& grid, const QString& path) {
    QSaveFile file(path);
    // The chain stops at the first failure; QSaveFile discards its temporary file when commit is
    // never reached, so an existing file at the path is left as it was.
    return file.open(QIODevice::WriteOnly) && file.write(of(grid)) >= 0 && file.commit();
}
