#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace twcli {

// Parsed command line: `twv COMMAND PROJECT [options]`.
//
//   twv text-search p.wpj --expr "a AND b" --json
//     -> command "text-search", project "p.wpj", values {"expr": "a AND b"}, flags {"json"}
//   twv code-search p.wpj --if is overlapping "[X]"
//     -> lists {"if": ["is", "overlapping", "[X]"]}
struct CliOptions {
    QString command;
    QString project;
    QHash<QString, QString> values; // --name VALUE or --name=VALUE
    QSet<QString> flags; // --name
    QHash<QString, QStringList> lists; // options taking several words
    QString error; // non-empty when the line is malformed
    QStringList arguments; // the command line as given, the command first

    bool has(const QString& name) const
    {
        return flags.contains(name) || values.contains(name) || lists.contains(name);
    }
    QString value(const QString& name, const QString& fallback = QString()) const
    {
        return values.value(name, fallback);
    }
};

// What a command accepts besides the common options.
struct OptionSpec {
    QStringList valueOptions; // take one value
    QStringList flagOptions; // take none
    QHash<QString, int> listOptions; // take a fixed number of words
};

// The common options every command takes.
OptionSpec commonOptions();

CliOptions parseCommandLine(const QStringList& args, const OptionSpec& spec);

} // namespace twcli
