#pragma once

#include "data/udm.h"

#include <QByteArray>
#include <QString>

// One workstation's data module on a server database, driven as the screen drives it.
class Workstation {
public:
    explicit Workstation(const QString& location);
    ~Workstation();

    TDM dm;

    // Inserts a component through the module's insert and post; returns the code it was given.
    QByteArray add(const QByteArray& name);
    void rename(const QByteArray& code, const QByteArray& name);
    void remove(const QByteArray& code);
    void addSynonym(const QByteArray& name);
    // Ends this workstation's attachment on the server, as a dropped network does.
    static void dropAttachmentsOf(const QString& location);
};
