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
    // Text, label and button text in the colour while enabled; disabled, the style's own disabled look.
    static void colourText(QWidget* widget, const QColor& colour);
    // An edit field without a background of its own: it shows its parent's colour, whatever colour that
    // parent is given later (the settings' screen colour), enabled or not.
    static void takeParentBackground(QWidget* field);
};
