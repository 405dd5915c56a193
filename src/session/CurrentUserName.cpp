#include "CurrentUserName.h"

QByteArray CurrentUserName;
