#pragma once

#include <QByteArray>

class ClientDataSet;
class Connection;
class RecordScreen;

// Two components with one description make the name search list twins that differ only in code, lots and
// prices. Before a component is stored, a description that another component already holds (any group, in
// whatever case and accents its program stored it) is stored only when the user says so. Only the question is
// added: what is stored and how stays as it was.
class DuplicateDescription {
public:
    // Runs inside the before-post rule, with the normal form about to be stored. Asks when another component
    // holds that description, unless the record being edited keeps its own; on "Não" the description gets the
    // focus again, writable, and OperationAborted ends the post with the record still being edited.
    static void confirmOrAbort(Connection& connection, const ClientDataSet& rows, const QByteArray& normal,
                               RecordScreen* screen);
};
