/*
 * Holds the single definition of the shared help subject, which starts empty.
 */
#include "screens/tutorial/HelpSubject.h"

QByteArray HelpSubject;
