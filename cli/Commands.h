#pragma once

#include "CliOptions.h"

#include <QTextStream>

#include <functional>
#include <vector>

namespace twcli {

// Exit statuses of `twv`.
enum ExitCode { ExitOk = 0, ExitUsage = 1, ExitRefused = 2, ExitCannotOpen = 3, ExitPartial = 4 };

struct CommandIo {
    QTextStream& out;
    QTextStream& err;
};

struct Command {
    QString name;
    QString synopsis; // options after PROJECT
    QString summary; // one line for --help
    OptionSpec options; // besides the common ones
    // Empty while the command is not built yet.
    std::function<int(const CliOptions&, CommandIo&)> run;
};

// Every command of the tool, in --help order.
const std::vector<Command>& commands();

} // namespace twcli
