#pragma once

#include "data/ChangeSender.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/ListLoader.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"
#include "platform/db/SqlQuery.h"

#include <QObject>
#include <QTimer>

class RecordScreen;

// The main data module: the main and tutorial connections, every dataset chain of the module, the plain
// queries, and the rules that run when components, synonyms and tutorial pages change.
class TDM : public QObject {
    Q_OBJECT
public:
    TDM();
    ~TDM() override;

    // The create handler: points sqlcon1 at the suite's server. An error here leaves the rest undone.
    void DataModuleCreate();

    // The screen the component rules switch between its browse and edit modes; none in tests of the data.
    void setScreen(RecordScreen* screen) { screen_ = screen; }

    Connection sqlcon1;
    Connection SQLConnection1;

    SqlDataSet SQLDS_Componen;
    Provider DSP_Componen;
    ClientDataSet Componentes;
    DataSource DS_Componentes;
    // Reads the component list in the background and brings in what other workstations change.
    ListLoader ComponentesLoader;

    SqlDataSet SQLDS_CompNome;
    Provider DSP_CompNome;
    ClientDataSet CompNome;
    DataSource DS_CompNome;

    SqlDataSet SQLDS_Sinonimos;
    Provider DSP_Sinonimos;
    ClientDataSet Sinonimos;
    DataSource DS_Sinonimos;

    SqlDataSet SQLDS_SinoNome;
    Provider DSP_SinoNome;
    ClientDataSet SinoNome;
    DataSource DS_SinoNome;

    SqlDataSet SQLDS_Usuarios;
    Provider DSP_Usuarios;
    ClientDataSet Usuarios;
    DataSource DS_Usuarios;

    SqlDataSet SQLDS_Estacoes;
    Provider DSP_Estacoes;
    ClientDataSet Estacoes;
    DataSource DS_Estacoes;

    SqlDataSet SQLDS_Fornec;
    Provider DSP_Fornec;
    ClientDataSet Forneced;
    DataSource DS_Forneced;

    SqlDataSet SQLDS_EstLote;
    Provider DSP_EstLote;
    ClientDataSet EstLote;
    DataSource DS_EstLote;

    SqlDataSet SQLDS_GruposF;
    Provider DSP_GruposF;
    ClientDataSet GruposF;
    DataSource DS_GruposF;

    SqlDataSet SQLDS_Tutorial;
    Provider DSP_Tutorial;
    ClientDataSet Tutorial;
    DataSource DS_Tutorial;

    SqlQuery SQLQuery1;
    SqlQuery SQLQueryTutorial;

    // The greatest component number in use over the whole table; 0 when there is none or it is no number.
    int NextComponentCode();
    // The code a new component gets: above the server's greatest and every code still pending here.
    QByteArray NextFreeCode();

    // The component rules.
    void ComponentesBeforeInsert(ClientDataSet& dataSet);
    void ComponentesAfterInsert(ClientDataSet& dataSet);
    void ComponentesBeforeEdit(ClientDataSet& dataSet);
    void ComponentesBeforePost(ClientDataSet& dataSet);
    void ComponentesPostError(ClientDataSet& dataSet, const std::exception& error);
    void ComponentesAfterPost(ClientDataSet& dataSet);
    void ComponentesAfterCancel(ClientDataSet& dataSet);
    void ComponentesAfterDelete(ClientDataSet& dataSet);
    void ComponentesBeforeDelete(ClientDataSet& dataSet);
    void ComponentesAfterScroll(ClientDataSet& dataSet);
    void ComponentesBeforeClose(ClientDataSet& dataSet);
    void ComponentesApplyAndRefresh();
    // Sends the component list's pending changes, re-coding an insert whose code was taken; true when none is
    // left pending.
    bool SendPendingComponents();
    // Sends what a list still holds pending, at the program's end, opening it again when it was closed.
    void SendPendingAtEnd(ClientDataSet& rows, const ChangeSender::Describe& describe);
    // A pending component re-coded takes its pending synonyms along.
    void RecodePendingSynonyms(const QByteArray& oldCode, const QByteArray& newCode);
    bool ComponentAlreadyStored(const ChangeLog::Change& change);
    Provider::Linked ComponentLinkedStatements(const ChangeLog::Change& change) const;
    Provider::Linked SynonymLinkedStatements(const ChangeLog::Change& change) const;
    void SinonimosAfterInsert(ClientDataSet& dataSet);
    void SinonimosAfterPost(ClientDataSet& dataSet);
    void AcceptSynonymsTheServerHolds();
    void DropRepeatedSynonymInserts(ClientDataSet& rows);
    void SinonimosAfterDelete(ClientDataSet& dataSet);
    void TutorialAfterPost(ClientDataSet& dataSet);
    void TutorialAfterDelete(ClientDataSet& dataSet);

    // Reopens the synonym list on the current component's code.
    void LoadSynonymsOfCurrent();
    // Whether the synonyms of the current component still wait for the list to stop moving.
    bool synonymsWaiting() const { return synonymsDelay_.isActive(); }
    // What the user is told when components could not be stored on the server before the list closed.
    QString RefusedComponentsMessage() const;

private:
    void bindRules();
    ChangeSender componentSender();

    RecordScreen* screen_ = nullptr;
    // Restarted at each move of the component list; the synonyms are read when it runs out, or before.
    QTimer synonymsDelay_;
};

extern TDM* DM;
