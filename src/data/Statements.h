#pragma once

#include "data/BoundSql.h"

// The statements the module builds at run time. Every value typed or read is a bound parameter, so a
// quote is matched literally; '%' and '_' in a search prefix stay wildcards.
class Statements {
public:
    // One row per table that holds component codes: its greatest code in text order.
    static BoundSql greatestCode();
    // Finds the component and keeps it from being deleted until the transaction ends.
    static BoundSql lockComponent(const QByteArray& code);
    static BoundSql synonymsOf(const QByteArray& code);
    static BoundSql deleteSynonymsOf(const QByteArray& code);
    static BoundSql deleteNamelessSynonyms();
    static BoundSql componentNamed(const QByteArray& name);
    static BoundSql componentWithCode(const QByteArray& code);
    // Other components than the code whose description is the name but for case and accents.
    static BoundSql componentsNamedAlike(const QByteArray& name, const QByteArray& code);
    static BoundSql componentsStartingWith(const QByteArray& prefix);
    static BoundSql synonymsStartingWith(const QByteArray& prefix);
    static BoundSql workstationOf(const QByteArray& user);
    static BoundSql lotsOf(const QByteArray& code);
    static BoundSql tutorialPages(const QByteArray& subject);
    static BoundSql tutorialLastPage(const QByteArray& subject);
};
