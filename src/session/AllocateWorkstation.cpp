/*
 * Binds the session's user to a workstation: the Estacoes dataset of the data module DM is
 * reopened on a query for CurrentUserName, the row is checked to be that user's, its database name
 * is read, and the row is stamped in use with the last-activity text before the dataset closes. A
 * missing user name or a missing row is explained in a message box and gives an empty result. A
 * query that throws also gives an empty result, but with no message.
 */
#include "session/AllocateWorkstation.h"

#include "session/CurrentUserName.h"
#include "session/LastActivityText.h"

#include "data/Statements.h"
#include "data/udm.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/text/Win1252.h"

#include <QDateTime>

// The name is decoded from Windows-1252 so accented letters show, and lines break with a bare
// carriage return.
QString WorkstationFailureMessage(const QByteArray& userName) {
    const QString name = Win1252::toUnicode(userName);
    const QChar quote = QLatin1Char('"');
    const QString lineBreak = QStringLiteral("\r");
    return QStringLiteral("Não foi possível selecionar uma área de trabalho para o usuário ") + quote + name + quote +
           QStringLiteral(". ") + lineBreak + lineBreak + QStringLiteral("Causas prováveis: ") + lineBreak + lineBreak +
           QStringLiteral("  1) Na tabela ") + quote + QStringLiteral("Estacoes.db") + quote +
           QStringLiteral(" não foi incluída uma estação para o usuário ") + quote + name + quote + QLatin1Char('.') +
           lineBreak +
           QStringLiteral("     Obs: Criar também a área de trabalho física (pasta C:\\Quintara\\InterfacXX) para "
                          "este usuário.") +
           lineBreak + QStringLiteral("  --> Favor contactar o suporte técnico da QUINTARA SISTEMAS <--");
}

QByteArray AllocateWorkstation() {
    if (CurrentUserName.isEmpty()) {
        MessageBoxes::current().show(QStringLiteral("Não foi possível identificar o usuário logado no Windows."));
        return {};
    }
    ClientDataSet& stations = DM->Estacoes;
    stations.close();
    const BoundSql statement = Statements::workstationOf(CurrentUserName);
    DM->SQLDS_Estacoes.setCommandText(statement.sql, statement.params);
    try {
        stations.open();
    } catch (const std::exception&) {
        return {};
    }
    // Comparing the returned USUARIO with the name byte for byte tells this user's row apart from
    // any other result.
    if (stations.fieldByName("USUARIO").asBytes() != CurrentUserName) {
        MessageBoxes::current().show(WorkstationFailureMessage(CurrentUserName));
        stations.close();
        return {};
    }
    const QByteArray databaseName = stations.fieldByName("DATBASNAM").asBytes();
    // The in-use mark stays in this copy of the row, which is closed straight after: nothing reaches the server.
    stations.edit();
    stations.fieldByName("EMUSO").setAsBytes("S");
    stations.fieldByName("ATCAIXA").setAsBytes(LastActivityText(QDateTime::currentDateTime()));
    stations.post();
    stations.close();
    return databaseName;
}
