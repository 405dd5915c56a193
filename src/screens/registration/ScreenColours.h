#pragma once

#include <QColor>

class QWidget;

// The system colours the screen uses, and the suite's colour values (red in the lowest byte).
class ScreenColours {
public:
    static QColor fromColorRef(qint32 value);
    // Paints a panel's or window's background (not its fields') with a suite colour value.
    static void paint(QWidget* widget, qint32 colorRef);
    static void paint(QWidget* widget, const QColor& colour);
    static QColor tooltipBackground(); // system colour 24
    static QColor tooltipText();       // system colour 23
    static QColor windowBackground();  // system colour 5
    // Gives an edit field's own background a colour.
    static void paintField(QWidget* field, const QColor& colour);
};
