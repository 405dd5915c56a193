#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class ScreenFixture;
class QWidget;

// Steps the field tests share: a component seeded with the values a test needs, the screen editing it, and
// keys sent where the user's keys go, to the control that has the focus.
class EditingSteps {
public:
    using Columns = QList<QPair<QByteArray, DbValue>>;

    // A herbal component with more columns than code and name.
    static void seedComponent(ScreenFixture& screen, const QByteArray& code, const QByteArray& name,
                              const Columns& columns = {});
    // Logs in and puts the first component into edit state with the navigator, as the user does.
    static void startEditing(ScreenFixture& screen);
    // A decimal column value from its plain text ("2.5"); an empty text is null.
    static DbValue number(const QByteArray& text);
    // The plain text a decimal(…,8) field holds for the value ("25" → "25.00000000").
    static QByteArray stored(const QByteArray& text);

    static void press(Qt::Key key);
    // Gives the field the focus with a mouse click and types over its whole text.
    static void typeOver(QWidget* field, const QString& text);
    static void click(QWidget* field);
    // The object name of the control that holds the focus (a combo box for its own edit).
    static QString focusName();
    // The background colour an edit field is painted in.
    static QColor background(const QWidget* field);
};
