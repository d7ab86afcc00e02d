#pragma once

#include "CliOptions.h"

#include <QTextStream>

#include <functional>
#include <vector>

namespace twcli {

// Exit statuses of `twv`.
// ExitIncomplete: done, but part of the project could not be read (each part named on
// standard error; the output holds what could be read).
enum ExitCode {
    ExitOk = 0,
    ExitUsage = 1,
    ExitRefused = 2,
    ExitCannotOpen = 3,
    ExitIncomplete = 4,
    ExitPartial = ExitIncomplete
};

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
    // What the output options mean to it: a table for the table writers (--format, -o), a
    // file of its own kind (-o only), or nothing (both refused as usage errors).
    enum class Output { None, Table, File } output = Output::None;
};

// Refuses --format and -o where the command has no use for them: exit 1 with the reason on
// standard error, else ExitOk.
int checkOutputOptions(const Command& command, const CliOptions& opts, QTextStream& err);

// Every command of the tool, in --help order.
const std::vector<Command>& commands();

// `twv chart` draws with the chart window's code, which needs the widget libraries. It is built
// into the helper program twv-chart, so that twv and its other commands start without them: a
// program that links the chart command (the helper, tests) hands it over here; without it,
// `chart` runs the helper with the same command line.
void setChartCommand(std::function<int(const CliOptions&, CommandIo&)> run);

} // namespace twcli
