#pragma once

#include <QString>

// The suite's entry masks ("!99/99/00;1;_": mask, keep literals, blank character) as Qt input masks. In the
// suite's form 0 is a required digit and 9 an optional one, the other way round from Qt's.
class EditMask {
public:
    static QString toInputMask(const QString& suiteMask);
};
