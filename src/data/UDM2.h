#pragma once

#include "platform/db/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Provider.h"
#include "platform/db/SqlDataSet.h"

#include <QObject>

// The second data module: an attachment of its own to the main database, for the dollar rate.
class TDM2 : public QObject {
    Q_OBJECT
public:
    TDM2();
    ~TDM2() override;

    // The create handler: points its connection at the suite's server.
    void DataModuleCreate();

    Connection SQLConnection1;
    SqlDataSet SQLDS_CotDolar;
    Provider DSP_CotDolar;
    ClientDataSet CotDolar;
    DataSource DS_CotDolar;
};

extern TDM2* DM2;
