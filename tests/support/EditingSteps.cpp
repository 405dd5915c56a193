/*
 * Runs the shared field-test steps. Seeding goes straight to the server through Rows, startEditing
 * drives the screen as a user would, and the key and click helpers act on the widget that holds
 * the focus, waiting for the focus to land before going on. number and stored turn plain decimal
 * text into the eight-place values the decimal fields hold.
 */
#include "EditingSteps.h"

#include "Rows.h"
#include "ScreenFixture.h"

#include "platform/db/Decimal.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

void EditingSteps::seedComponent(ScreenFixture& screen, const QByteArray& code, const QByteArray& name,
                                 const Columns& columns) {
    // The three columns every seeded component has; extra columns are appended in the order given
    // and matched to values by position.
    QList<QByteArray> names{"CODIGO", "COMPONENTE", "GRUPO"};
    std::vector<DbValue> values{code, name, QByteArray("FIT")};
    for (const auto& [column, value] : columns) {
        names.append(column);
        values.push_back(value);
    }
    Rows::insert(screen.server(), "COMPONEN", names, values);
}

void EditingSteps::startEditing(ScreenFixture& screen) {
    screen.startLoggedIn();
    screen.form().DBNavigator1->button(DBNavigator::Button::Edit)->click();
    // Waits until entering the edit state has put the focus in the first edit, so the next key
    // reaches it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(screen.form().DBEdit1));
}

DbValue EditingSteps::number(const QByteArray& text) {
    if (text.isEmpty())
        return {};
    // The parse result is dereferenced, so the text must be a valid decimal.
    return *Decimal::parse(text, 8);
}

QByteArray EditingSteps::stored(const QByteArray& text) {
    return Decimal::parse(text, 8)->toText();
}

void EditingSteps::press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

void EditingSteps::click(QWidget* field) {
    // Clicks five pixels in from the left edge at mid-height, which lands inside the field's text
    // area.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

void EditingSteps::typeOver(QWidget* field, const QString& text) {
    click(field);
    // The field must be a QLineEdit; select all and Delete empty it, then each character is sent
    // as a separate key.
    qobject_cast<QLineEdit*>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::keyClick(field, character.toLatin1());
}

QString EditingSteps::focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return {};
    // A combo box's line edit is its child, so the combo box's name is returned instead.
    if (qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus->objectName();
}

QColor EditingSteps::background(const QWidget* field) {
    return field->palette().color(QPalette::Base);
}
