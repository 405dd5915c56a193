/*
 * Starts empty, and AllocateWorkstation refuses to run while it still is.
 */
#include "session/CurrentUserName.h"

QByteArray CurrentUserName;
