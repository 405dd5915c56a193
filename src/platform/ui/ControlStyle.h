#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// What every screen does to its controls alike: names them for tests and screen readers, gives them fonts in
// pixel sizes and coloured text.
class ControlStyle {
public:
    // The name as object name and accessible description.
    template <typename W> static W* named(W* widget, const char* name) {
        nameWidget(widget, name);
        return widget;
    }
    static void nameWidget(QWidget* widget, const char* name);
    static QFont pixelFont(const QString& family, int pixels, bool bold = false);
    static QFont arial(int pixels, bool bold = false) { return pixelFont(QStringLiteral("Arial"), pixels, bold); }
    // Text, label and button text in the colour.
    static void colourText(QWidget* widget, const QColor& colour);
};
