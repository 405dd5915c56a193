#include "UCadMatP.h"

void TFormCadCaps::buildSupplierPanel() {}
