#pragma once

#include <QByteArray>
#include <QString>

class DBGrid;

// The rows of a grid as a CSV file that a spreadsheet set to Portuguese opens as it is: the columns the grid
// shows, in the order and with the titles it shows them; ';' between values, decimal comma, dd/mm/aaaa
// dates, UTF-8 with a byte-order mark, CR LF line ends; a value holding ';', '"' or a line break is quoted.
class GridCsv {
public:
    static QByteArray of(const DBGrid& grid);
    // False when the file cannot be written.
    static bool write(const DBGrid& grid, const QString& path);
};
