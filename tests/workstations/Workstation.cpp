#include "Workstation.h"

#include "TestConnection.h"

#include <QtTest>

Workstation::Workstation(const QString& location) {
    dm.sqlcon1.setParam(QStringLiteral("Database"), location);
}

Workstation::~Workstation() {
    try {
        dm.Componentes.close();
    } catch (const std::exception&) {
        // the test has already said what failed
    }
}

QByteArray Workstation::add(const QByteArray& name) {
    dm.Componentes.insert();
    const QByteArray code = dm.Componentes.fieldByName("CODIGO").asBytes();
    dm.Componentes.fieldByName("COMPONENTE").setAsBytes(name);
    dm.Componentes.post();
    return code;
}

void Workstation::rename(const QByteArray& code, const QByteArray& name) {
    QVERIFY(dm.Componentes.locate("CODIGO", code));
    dm.Componentes.edit();
    dm.Componentes.fieldByName("COMPONENTE").setAsBytes(name);
    dm.Componentes.post();
}

void Workstation::remove(const QByteArray& code) {
    QVERIFY(dm.Componentes.locate("CODIGO", code));
    dm.Componentes.deleteRecord();
}

void Workstation::addSynonym(const QByteArray& name) {
    dm.Sinonimos.append();
    dm.Sinonimos.fieldByName("APELIDO").setAsBytes(name);
    dm.Sinonimos.fieldByName("GRUPO").setAsBytes("FIT");
    dm.Sinonimos.post();
}

void Workstation::dropAttachmentsOf(const QString& location) {
    TestConnection::to(location)->execute("delete from mon$attachments where mon$attachment_id <> current_connection");
}
