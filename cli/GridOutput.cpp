/*
 * Routes a grid command's output to one of three forms: a table file or text made by the analysis
 * writers, streamed JSON rows, or aligned text. requestedFormat is the one reading of --format and
 * -o: a known --format name wins, otherwise the extension of -o picks the format, and with neither
 * there is no format. checkGridOutput validates that choice and the output target. printGrid
 * repeats the check before writing, so a command can check early and hand its grid over later.
 */
#include "GridOutput.h"

#include "ProjectOpen.h"
#include "platform/text/OutputFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <vector>

namespace twcli {

namespace {

using tw::analysis::TableFormat;

// The format asked for; nothing with *error set when the options are wrong, nothing without
// error when the grid goes out as aligned text or JSON.
std::optional<TableFormat> requestedFormat(const CliOptions& opts, QString* error)
{
    const QString name = opts.value(QStringLiteral("format"));
    const QString out = opts.value(QStringLiteral("o"));
    if (!name.isEmpty()) {
        static const QStringList known = { "txt", "tab", "csv", "xlsx", "doc", "html", "xml", "sav" };
        // Names are matched regardless of case, so "CSV" is accepted and then mapped by
        // formatForName.
        if (!known.contains(name.toLower())) {
            *error = QStringLiteral("unknown --format %1 (txt tab csv xlsx doc html xml sav)").arg(name);
            return std::nullopt;
        }
        return tw::analysis::formatForName(name);
    }
    // Neither option given: no format and no error, which means aligned text or JSON.
    if (out.isEmpty())
        return std::nullopt;
    // -o out.csv gives the csv format; an extension formatForExtension does not know sets error.
    const auto f = tw::analysis::formatForExtension(QFileInfo(out).suffix());
    if (!f)
        *error = QStringLiteral("-o %1: give --format txt|tab|csv|xlsx|doc|html|xml|sav").arg(out);
    return f;
}

} // namespace

int checkGridOutput(const CliOptions& opts, CommandIo& io)
{
    QString error;
    const auto f = requestedFormat(opts, &error);
    // A set error marks wrong options; a missing format without an error is the normal text or
    // JSON case.
    if (!error.isEmpty()) {
        io.err << "twv " << opts.command << ": " << error << "\n";
        return ExitUsage;
    }
    // xlsx and sav are never written to standard output, so they need -o.
    if (f && (*f == TableFormat::Excel || *f == TableFormat::Spss) && !opts.has(QStringLiteral("o"))) {
        io.err << "twv " << opts.command << ": --format " << opts.value(QStringLiteral("format")) << " needs -o FILE\n";
        return ExitUsage;
    }
    // A device, a pipe or a read-only file in the way is refused before any work is done.
    if (f && opts.has(QStringLiteral("o"))) {
        if (const tw::Status target = tw::text::checkOutputTarget(opts.value(QStringLiteral("o"))); !target) {
            io.err << target.message() << "\n";
            return ExitRefused;
        }
    }
    return ExitOk;
}

bool gridFileRequested(const CliOptions& opts)
{
    // True even for -o with an unknown extension; checkGridOutput rejects that case before the
    // grid is printed.
    return opts.has(QStringLiteral("format")) || opts.has(QStringLiteral("o"));
}

int printGrid(const CliOptions& opts, CommandIo& io, const tw::analysis::GridModel& grid, const QString& caption,
    const QString& title)
{
    // Repeated here so a bad option is refused even when the caller did not run the check first.
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    QString error;
    const auto format = requestedFormat(opts, &error);
    const QString out = opts.value(QStringLiteral("o"));
    // With -o the file is written by writeGridFile; without it, the text formats are rendered by
    // gridText and sent to standard output as UTF-8.
    if (format) {
        if (!out.isEmpty()) {
            tw::NullProgress progress;
            const tw::Status s = tw::analysis::writeGridFile(grid, *format, out, title, progress);
            if (!s) {
                io.err << s.message() << "\n";
                return ExitRefused;
            }
            return ExitOk;
        }
        io.out << QString::fromUtf8(tw::analysis::gridText(grid, *format, title));
        return ExitOk;
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray columns = QJsonArray::fromStringList(grid.headers);
        columns.append(QStringLiteral("key"));
        JsonRowWriter rows(io.out, QJsonObject { { "caption", caption }, { "columns", columns } });
        JsonRow row;
        // Each row gets one cell per header, with missing cells left empty, then its key, or an
        // empty key when keys is shorter. A 2-cell row under 3 headers gets an empty third cell.
        for (int r = 0; r < grid.rows.size(); ++r) {
            for (int c = 0; c < grid.headers.size(); ++c)
                row.append(c < grid.rows[r].size() ? grid.rows[r][c] : QString());
            row.append(r < grid.keys.size() ? grid.keys[r] : QString());
            // add takes the row's text and clears it, so the same row object is filled again on
            // the next pass.
            rows.add(row);
        }
        rows.finish();
        return ExitOk;
    }
    // Aligned text shows only the visible columns; JSON and the file formats take the whole grid.
    const tw::analysis::GridModel shown = tw::analysis::visibleColumns(grid);
    // The grid is all here: each row's cells are made once, in the first pass sizing the
    // columns, and written in the second.
    AlignedTableWriter table(io.out, shown.headers);
    std::vector<QStringList> lines;
    lines.reserve(size_t(shown.rows.size()));
    for (const QStringList& r : shown.rows) {
        QStringList line;
        for (int c = 0; c < shown.headers.size(); ++c) {
            // Markup is stripped and line breaks become spaces before the width is measured, so
            // each row prints on one line and the measured width matches what is written.
            line << tw::analysis::stripMarkup(c < r.size() ? r[c] : QString())
                        .replace(QLatin1Char('\n'), QLatin1Char(' '));
            table.widenTo(c, int(line.last().size()));
        }
        lines.push_back(std::move(line));
    }
    for (QStringList& line : lines)
        table.add(std::move(line));
    table.finish();
    return ExitOk;
}

} // namespace twcli
