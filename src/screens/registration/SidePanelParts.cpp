/*
 * Builds the pieces every side panel is made of. A frame is made hidden at its final size, then a
 * heading, captions and buttons are laid inside it at fixed coordinates. showAt later places and
 * shows it. Each control takes its object name from named and its font from arial, both inherited
 * from ControlStyle.
 */
#include "screens/registration/SidePanelParts.h"

#include "platform/messages/SafeHandler.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

QFrame* SidePanelParts::panel(QWidget* parent, const char* name, const QSize& size) {
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setAutoFillBackground(true);
    // the mouse over a panel is not over the free area of the panel beneath
    frame->setAttribute(Qt::WA_NoMousePropagation);
    frame->resize(size);
    frame->hide();
    return frame;
}

QLabel* SidePanelParts::heading(QFrame* panel, const QString& text, int height) {
    auto* label = new QLabel(text, panel);
    // The bar spans the panel's width as it is now, so the panel must already be sized, which
    // panel() does before any part is added.
    label->setGeometry(0, 0, panel->width(), height);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(arial(13, true));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Navy);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QLabel* SidePanelParts::caption(QWidget* parent, const QString& text, const QColor& colour, int pixels,
                                const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setFont(arial(pixels));
    colourText(label, colour);
    label->setGeometry(place);
    return label;
}

QPushButton* SidePanelParts::button(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                                    const QRect& place, std::function<void()> onClick) {
    auto* button = named(new QPushButton(text, parent), name);
    button->setGeometry(place);
    button->setFont(arial(13, true));
    button->setAutoDefault(false);
    colourText(button, colour);
    // The button is the connection's context, so the handler is dropped with the button.
    // SafeHandler wraps the handler before it runs.
    QObject::connect(button, &QPushButton::clicked, button, SafeHandler::wrap(std::move(onClick)));
    return button;
}

void SidePanelParts::showAt(QWidget* panel, const QRect& place) {
    panel->setGeometry(place);
    panel->show();
    // Without raise, sibling controls made after the panel would be drawn over it.
    panel->raise();
}
