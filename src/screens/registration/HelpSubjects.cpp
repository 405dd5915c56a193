#include "UCadMatP.h"

void TFormCadCaps::bindHelpSubjects() {}
