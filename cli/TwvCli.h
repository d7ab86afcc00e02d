#pragma once

#include <QStringList>
#include <QTextStream>

namespace twcli {

// Runs `twv` with the arguments after the program name; returns the exit status.
int runTwv(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace twcli
