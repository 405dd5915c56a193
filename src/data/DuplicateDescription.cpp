#include "data/DuplicateDescription.h"

#include "data/RecordScreen.h"
#include "data/Statements.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/OperationAborted.h"
#include "platform/db/SqlQuery.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"
#include "search/FormatComponentName.h"

#include <optional>

namespace {
struct Holder {
    QByteArray code;
    QByteArray group;
};

// A stored description names the same component when it is the normal form, or has it: other groups' programs
// store their own forms ("Hortelã Pimenta").
bool sameName(const QByteArray& stored, const QByteArray& normal) {
    return stored == normal || FormatComponentName(stored) == normal;
}

// The other component with the lowest code that holds the description on the server, if any. A server out of
// reach asks nothing: the post goes on as it always did, and its apply reports the connection.
std::optional<Holder> otherHolderOf(Connection& connection, const QByteArray& normal, const QByteArray& ownCode) {
    SqlQuery query(QStringLiteral("SQLQueryDescricao"), connection);
    const BoundSql bound = Statements::componentsNamedAlike(normal, ownCode);
    query.setSql(bound.sql, bound.params);
    try {
        query.open();
    } catch (const DbError& error) {
        if (!error.isConnectionLost())
            throw;
        return std::nullopt;
    }
    std::optional<Holder> lowest;
    for (int row = 0; row < query.recordCount(); ++row) {
        const QByteArray code = query.fieldByName("CODIGO").asBytesAt(row);
        if (sameName(query.fieldByName("COMPONENTE").asBytesAt(row), normal) && (!lowest || code < lowest->code))
            lowest = Holder{code, query.fieldByName("GRUPO").asBytesAt(row)};
    }
    return lowest;
}

QString questionFor(const QByteArray& normal, const Holder& holder) {
    const QString group = holder.group.isEmpty() ? QStringLiteral("sem grupo")
                                                 : QStringLiteral("no grupo %1").arg(Win1252::toUnicode(holder.group));
    return QStringLiteral("\"%1\" já está cadastrado com o código %2, %3.\r"
                          "Deseja cadastrar este componente assim mesmo?")
        .arg(Win1252::toUnicode(normal), Win1252::toUnicode(holder.code), group);
}

// An edit that leaves the description as stored asks nothing, even where twins were stored before.
bool keepsItsOwnDescription(const ClientDataSet& rows, const QByteArray& normal) {
    return rows.state() == DataSetState::Edit &&
           sameName(rows.fieldByName("COMPONENTE").asBytesAt(rows.recNo() - 1), normal);
}

void returnToDescription(RecordScreen* screen) {
    if (!screen || !screen->descriptionUsable())
        return;
    screen->awaitDescription();
}
} // namespace

void DuplicateDescription::confirmOrAbort(Connection& connection, const ClientDataSet& rows, const QByteArray& normal,
                                          RecordScreen* screen) {
    if (keepsItsOwnDescription(rows, normal))
        return;
    const std::optional<Holder> holder = otherHolderOf(connection, normal, rows.fieldByName("CODIGO").asBytes());
    if (!holder || MessageBoxes::current().confirmDefaultNo(questionFor(normal, *holder)))
        return;
    returnToDescription(screen);
    throw OperationAborted();
}
