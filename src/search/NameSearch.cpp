/*
 * TFormCadCaps's search-panel builder and search click handler, with empty bodies.
 */
#include "screens/registration/UCadMatP.h"

void TFormCadCaps::buildSearchPanels() {}

void TFormCadCaps::BotPesqcompClick() {}
