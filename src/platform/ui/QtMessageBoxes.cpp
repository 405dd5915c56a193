/*
 * Every message function goes through ask. ask normalises line breaks, builds a box over the
 * active window and returns the button pressed.
 */
#include "platform/ui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString withLineFeeds(const QString& text) {
    QString shown = text;
    // CR LF is replaced first so it yields one break: "a\r\nb" becomes "a\nb", not two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), withLineFeeds(text), buttons,
                    QApplication::activeWindow());
    // Application modal blocks every window, not only the parent.
    box.setWindowModality(Qt::ApplicationModal);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec returns the pressed standard button's value.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessageBoxes::showBox(const QString& text) {
    ask(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtMessageBoxes::showExceptionBox(const QString& text) {
    ask(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool QtMessageBoxes::askYesNo(const QString& text, bool defaultNo) {
    // defaultNo only picks the button that Enter presses.
    const auto defaultButton = defaultNo ? QMessageBox::No : QMessageBox::Yes;
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, defaultButton) == QMessageBox::Yes;
}

// Esc and the window's close button answer Cancel, the box's escape button.
MessageBoxes::Answer QtMessageBoxes::askYesNoOrCancel(const QString& text) {
    switch (
        ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Anything but Yes or No, Escape included, answers Cancel.
    default:
        return Answer::Cancel;
    }
}
