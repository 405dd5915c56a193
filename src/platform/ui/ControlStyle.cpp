/*
 * Small helpers that name widgets, build pixel-sized fonts and adjust palettes; each changes only
 * the widget it is given.
 */
#include "platform/ui/ControlStyle.h"

#include <QPalette>
#include <QWidget>

void ControlStyle::nameWidget(QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    // The same Latin-1 name serves as the object name for tests and as the accessible description.
    widget->setAccessibleDescription(QString::fromLatin1(name));
}

QFont ControlStyle::pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void ControlStyle::colourText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Only the active and inactive groups are set, so the disabled group keeps the style's greyed
    // colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

void ControlStyle::takeParentBackground(QWidget* field) {
    QPalette palette = field->palette();
    // A transparent base with no auto-fill lets the parent's background show through, whatever
    // colour the parent takes later.
    palette.setBrush(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    field->setAutoFillBackground(false);
}
