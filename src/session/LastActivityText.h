#pragma once

#include <QByteArray>
#include <QDateTime>

// The workstation's last-activity mark: "Ultima atividade: dd/mm/yy hh:nn:ss", 24-hour clock.
QByteArray LastActivityText(const QDateTime& now);
