#pragma once

#include "data/BoundSql.h"

// The statements the module builds at run time. Every value typed or read is a bound parameter, so a
// quote is matched literally; '%' and '_' in a search prefix stay wildcards.
class Statements {
public:
    static BoundSql greatestCode();
    static BoundSql synonymsOf(const QByteArray& code);
    static BoundSql deleteSynonymsOf(const QByteArray& code);
    static BoundSql deleteNamelessSynonyms();
    static BoundSql componentNamed(const QByteArray& name);
    // Other components than the code whose description is the name but for case and accents.
    static BoundSql componentsNamedAlike(const QByteArray& name, const QByteArray& code);
    static BoundSql componentsStartingWith(const QByteArray& prefix);
    static BoundSql synonymsStartingWith(const QByteArray& prefix);
    static BoundSql workstationOf(const QByteArray& user);
    static BoundSql lotsOf(const QByteArray& code);
    static BoundSql tutorialPages(const QByteArray& subject);
    static BoundSql tutorialLastPage(const QByteArray& subject);
};
