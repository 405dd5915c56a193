#include "UCadMatP.h"

void TFormCadCaps::buildLotPanel() {}
