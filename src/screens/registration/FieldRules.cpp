#include "UCadMatP.h"

void TFormCadCaps::bindFieldRules() {}
