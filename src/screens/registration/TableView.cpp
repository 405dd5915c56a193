#include "UCadMatP.h"

void TFormCadCaps::buildTablePanel() {}

void TFormCadCaps::botgradecompClick() {}
