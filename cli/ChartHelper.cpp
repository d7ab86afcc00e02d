/*
 * Passes a chart command to a separate twv-chart program, looked for beside the running program
 * and then in ../libexec/tallyweave. It runs the helper with the same arguments and no standard
 * input and waits for it without a time limit. Then it copies the helper's stdout and stderr
 * through and returns its exit code.
 */
#include "ChartHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace twcli {

namespace {

// twv-chart beside this program (the build folder), else where the package keeps its helpers.
QString helperPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // The first executable file wins, beside the program before the package folder; the canonical
    // path resolves the "..".
    for (const QString& path :
        { dir + QStringLiteral("/twv-chart"), dir + QStringLiteral("/../libexec/tallyweave/twv-chart") }) {
        const QFileInfo f(path);
        if (f.isFile() && f.isExecutable())
            return f.canonicalFilePath();
    }
    return QString();
}

} // namespace

int runChartHelper(const CliOptions& opts, CommandIo& io)
{
    const QString helper = helperPath();
    if (helper.isEmpty()) {
        io.err << "twv chart: the chart helper twv-chart was not found beside "
               << QCoreApplication::applicationFilePath() << " or in ../libexec/tallyweave\n";
        return ExitUsage;
    }
    QProcess p;
    p.setProgram(helper);
    p.setArguments(opts.arguments);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    // Only a failure to start is reported here; a crash shows in the exit status checked below.
    if (!p.waitForFinished(-1) && p.error() == QProcess::FailedToStart) {
        io.err << "twv chart: cannot start " << helper << ": " << p.errorString() << "\n";
        return ExitUsage;
    }
    // Both streams are read only after the helper ends, so stdout arrives whole before stderr,
    // whatever their order while it ran.
    io.out << QString::fromLocal8Bit(p.readAllStandardOutput());
    io.err << QString::fromLocal8Bit(p.readAllStandardError());
    // A crash is refused; a normal exit passes the helper's own exit code through.
    if (p.exitStatus() != QProcess::NormalExit) {
        io.err << "twv chart: " << helper << " stopped: " << p.errorString() << "\n";
        return ExitRefused;
    }
    return p.exitCode();
}

} // namespace twcli
