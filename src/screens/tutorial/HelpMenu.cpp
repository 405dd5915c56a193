/*
 * Gives the registration screen its ManualdeOperao1Click handler, whose body is empty.
 */
#include "screens/registration/UCadMatP.h"

void TFormCadCaps::ManualdeOperao1Click() {}
