#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace twcli {

// Runs `twv` with the arguments after the program name; returns the exit status.
int runTwv(const QStringList& args, QTextStream& out, QTextStream& err);

// What main() does once the application object exists (twv and its chart helper alike): names
// the application, removes extracted archive copies when interrupted, runs the command line
// on standard output and error.
int runTwvMain(QCoreApplication& app);

} // namespace twcli
