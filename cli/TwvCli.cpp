/*
 * Dispatches the twv command line: the first argument selects help, the version, or an entry of
 * the command table. For a command entry, the options are parsed and checked before its run
 * function gets the output and error streams. runTwvMain sets up the application around that run:
 * it names the application, installs signal cleanup for extracted folders, and sweeps temporary
 * folders left by killed runs. If anything could not be written to standard output, runTwvMain
 * turns the result into a refused run.
 */
#include "TwvCli.h"

#include "Commands.h"
#include "JsonRows.h"
#include "ProjectOpen.h"
#include "TwVersion.h"
#include "platform/zip/PrivateFolder.h"
#include "store/exchange/QdpxImport.h"

#include <QDir>

namespace twcli {

namespace {

// Lists each command from the table with its summary after the name padded to 16 columns. Entries
// without a run function are marked, and a synopsis, when present, goes on the next line at the
// same indent.
void printHelp(QTextStream& out)
{
    out << "Usage: twv COMMAND PROJECT [options]\n"
        << "       twv --help | --version\n\n"
        << "PROJECT is a .wpj, .ppj, .dbf or .wpz file.\n\nCommands:\n";
    for (const Command& c : commands()) {
        out << "  " << c.name.leftJustified(16) << c.summary;
        if (!c.run)
            out << " (not built yet)";
        out << "\n";
        if (!c.synopsis.isEmpty())
            out << "  " << QString(16, QLatin1Char(' ')) << c.synopsis << "\n";
    }
    out << "\nCommon options:\n"
        << "  --json                 machine-readable output\n"
        << "  --format FORMAT        txt, tab, csv, xlsx, doc, html, xml or sav (grid commands)\n"
        << "  -o FILE                output file (required for xlsx and sav)\n"
        << "  --coder NAME           the current coder name\n"
        << "  --rights STRING        the 20-character user rights string\n"
        << "  --no-filter            ignore the stored case filter\n"
        << "  --lang en|fr|es        interface language\n\n"
        << "Exit status: 0 done, 1 usage error, 2 input refused, 3 project could not be opened,\n"
        << "4 done, but part of the project could not be read.\n";
}

} // namespace

int runTwv(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty()) {
        printHelp(err);
        return ExitUsage;
    }
    const QString first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        printHelp(out);
        return ExitOk;
    }
    if (first == QLatin1String("--version")) {
        out << "twv (Tallyweave Reader) " << tw::versionString() << "\n";
        return ExitOk;
    }
    // The loop does not stop at a match, so if two entries share a name the last one is used.
    const Command* cmd = nullptr;
    for (const Command& c : commands())
        if (c.name == first)
            cmd = &c;
    if (!cmd) {
        err << "twv: unknown command '" << first << "'; see twv --help\n";
        return ExitUsage;
    }
    // A listed command without a run function is a usage error rather than a call through an empty
    // function below.
    if (!cmd->run) {
        err << "twv: the command '" << first << "' is not built yet\n";
        return ExitUsage;
    }
    const CliOptions opts = parseCommandLine(args, cmd->options);
    if (!opts.error.isEmpty()) {
        err << "twv " << first << ": " << opts.error << "\n";
        return ExitUsage;
    }
    if (opts.project.isEmpty()) {
        err << "twv " << first << ": missing PROJECT\n";
        return ExitUsage;
    }
    // Output options are refused here, before any project is opened, and the checker's own
    // non-zero status is returned unchanged.
    if (const int rc = checkOutputOptions(*cmd, opts, err); rc != ExitOk)
        return rc;
    CommandIo io { out, err };
    return cmd->run(opts, io);
}

int runTwvMain(QCoreApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Northfold Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallyweave Reader"));
    tw::zip::installSignalCleanup();
    // Temporary folders of earlier runs that were killed outright.
    tw::zip::sweepStaleFolders(
        QDir::tempPath(), { QLatin1String(kTwvTempPrefix), QLatin1String(tw::exchange::kUnpackPrefix) });
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, so runTwv sees the command as its first argument.
    int rc = runTwv(app.arguments().mid(1), out, err);
    // What could not be written (a full disk, a closed pipe) makes the run a failure, whatever
    // the command found: the reader of the output did not get it.
    if (const QString failure = outputFailure(out); !failure.isEmpty()) {
        err << "cannot write the output: " << failure << "\n";
        rc = ExitRefused;
    }
    err.flush();
    return rc;
}

} // namespace twcli
