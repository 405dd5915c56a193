#include "platform/ui/DBMemo.h"

#include "platform/db/Field.h"
#include "platform/ui/TypingKeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
QString withLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), FieldControl(this) {
    setTabChangesFocus(true);
    link_.Show = [this] { showField(); };
    link_.TypedText = [this] { return textForField(); };
    // Every change but the shown field's own is the user's: typing, paste, drag and drop, the mouse's selection.
    connect(this, &QPlainTextEdit::textChanged, &link_, &FieldLink::userChangedText);
}

QString DBMemo::textForField() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void DBMemo::showField() {
    const Field* shown = field();
    const QString value = shown ? withLineFeeds(shown->asString()) : QString();
    // The same text set again would move the cursor to the start.
    if (value != toPlainText())
        setPlainText(value);
}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && field() && TypingKeys::changesText(event, true)) {
        if (!link_.canModify()) {
            QApplication::beep();
            return;
        }
        if (!link_.startEditing())
            return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
