/*
 * Converts the suite's colour values to QColor and paints widgets with them or with palette
 * colours. A panel gets the Window role and auto fill so its background is drawn. An edit field
 * gets the Base role, which its text area fills with.
 */
#include "screens/registration/ScreenColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor ScreenColours::fromColorRef(qint32 value) {
    // Worked value: 0x00804020 gives red 0x20 (32), green 0x40 (64) and blue 0x80 (128); the top
    // byte is dropped. The unsigned copy keeps the right shifts of a negative value free of sign
    // bits.
    const auto bits = quint32(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

void ScreenColours::paint(QWidget* widget, qint32 colorRef) {
    paint(widget, fromColorRef(colorRef));
}

void ScreenColours::paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor ScreenColours::tooltipBackground() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

QColor ScreenColours::tooltipText() {
    return QApplication::palette().color(QPalette::ToolTipText);
}

QColor ScreenColours::windowBackground() {
    return QApplication::palette().color(QPalette::Base);
}

void ScreenColours::paintField(QWidget* field, const QColor& colour) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}
