#pragma once

#include <QString>

class QFileDevice;

// Why an operation on a file failed, in Portuguese: the toolkit and the system give their reasons in the
// machine's language (English on most), and some of them say nothing ("Unknown error").
namespace FileErrorText {
QString of(const QFileDevice& file);
}
