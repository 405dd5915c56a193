#include "UCadMatP.h"

void TFormCadCaps::buildTechnicalSheetPanel() {}

void TFormCadCaps::BotFichaTecClick() {}
