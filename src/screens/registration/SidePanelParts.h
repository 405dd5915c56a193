#pragma once

#include "platform/ui/ControlStyle.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The parts the side panels of the registration screen are made of, so that every panel looks alike:
// controls named for tests and screen readers, a heading bar, coloured captions and buttons.
class SidePanelParts : public ControlStyle {
public:
    static inline const QColor Navy{0, 0, 128};
    static inline const QColor Maroon{128, 0, 0};
    static inline const QColor Red{255, 0, 0};

    // A raised panel, hidden at rest; its size is known before it is first placed.
    static QFrame* panel(QWidget* parent, const char* name, const QSize& size);
    // Bold white text on navy across the top of the panel.
    static QLabel* heading(QFrame* panel, const QString& text, int height = 22);
    // A line of text in the colour and Arial size given.
    static QLabel* caption(QWidget* parent, const QString& text, const QColor& colour, int pixels, const QRect& place);
    // A button in bold Arial of the colour given; a click runs the handler as the default handler would.
    static QPushButton* button(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                               const QRect& place, std::function<void()> onClick);
    // Gives the panel its place and size, shows it and puts it above the controls it lies over.
    static void showAt(QWidget* panel, const QRect& place);
};
