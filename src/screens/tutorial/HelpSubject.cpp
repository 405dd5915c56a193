#include "HelpSubject.h"

QByteArray HelpSubject;
