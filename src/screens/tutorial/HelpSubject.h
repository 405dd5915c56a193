#pragma once

#include <QByteArray>

// The module's current help subject (Windows-1252, at most 60 characters): set by the screen's controls,
// read by the tutorial window. Empty until some control sets it.
extern QByteArray HelpSubject;
