#pragma once

#include <QByteArray>
#include <QString>

// One column of a data-aware grid: the field it shows, its title (the field name when empty) and its width
// in pixels (a width fitted to the field when not positive).
struct GridColumn {
    QByteArray fieldName;
    QString title;
    int width = 0;
};
