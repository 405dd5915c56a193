/*
 * TFormCadCaps's synonym-panel builder and synonym click handler, with empty bodies.
 */
#include "screens/registration/UCadMatP.h"

void TFormCadCaps::buildSynonymPanel() {}

void TFormCadCaps::botsinonimosClick() {}
