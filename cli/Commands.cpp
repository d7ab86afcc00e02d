/*
 * Builds the tool's command table and checks each command's output options. makeCommands lists
 * every command with its synopsis, summary, extra options and run function, using values() to
 * build the OptionSpec. It then gives each command an output kind from two fixed name lists.
 * commands() builds that table once, on the first call, and hands the same vector to every caller.
 * checkOutputOptions reads the output kind to refuse --format or -o. The chart entry runs whatever
 * setChartCommand stored in a shared slot, or else the helper program.
 */
#include "Commands.h"

#include "AddCodingCommand.h"
#include "AgreementCommand.h"
#include "CasesCommand.h"
#include "ChartHelper.h"
#include "CodeSearchCommand.h"
#include "CodebookCommands.h"
#include "CommentsCommand.h"
#include "ExchangeCommands.h"
#include "FilterCommands.h"
#include "FrequencyCommand.h"
#include "ImageCommand.h"
#include "InfoCommands.h"
#include "RemoveCodingCommand.h"
#include "RemovePicturesCommand.h"
#include "TextSearchCommand.h"

namespace twcli {

namespace {

// The chart command this program links, if any (setChartCommand).
std::function<int(const CliOptions&, CommandIo&)>& chartCommand()
{
    // A function-local static, so setChartCommand and the chart entry share one slot; it stays
    // empty until something is stored in it.
    static std::function<int(const CliOptions&, CommandIo&)> run;
    return run;
}

// Value options take one word, flags take none, and each list option takes the fixed number of
// words given with it, e.g. { "if", 3 }.
OptionSpec values(QStringList v, QStringList f = {}, QHash<QString, int> l = {})
{
    OptionSpec s;
    s.valueOptions = std::move(v);
    s.flagOptions = std::move(f);
    s.listOptions = std::move(l);
    return s;
}

std::vector<Command> makeCommands()
{
    std::vector<Command> c;
    c.push_back({ "info", "", "project summary", {}, runInfo });
    c.push_back({ "cases", "[--descriptor T] [--group MAIN[,SECOND]] [--tree]",
        "the case list in display order, after the filter", values({ "descriptor", "group" }, { "tree" }), runCases });
    c.push_back({ "record", "--case N", "the variable grid of case N", values({ "case" }), runRecord });
    c.push_back({ "codebook", "", "the codebook items in tree order", {}, runCodebook });
    c.push_back(
        { "codings", "[--in \"[A;B]\"]", "every coding the current coder may see", values({ "in" }), runCodings });
    c.push_back({ "text-search",
        "--expr E [--unit documents|paragraphs|sentences|segments] [--in \"[A;B]\"] [--all] "
        "[--case-sensitive] [--no-whole-words] [--uncoded] [--codes \"[A;B]\"] [--add \"[V1;V2]\"] "
        "[--thesaurus FILE]",
        "the Text Retrieval hit grid",
        values({ "expr", "unit", "in", "codes", "add", "thesaurus" },
            { "all", "case-sensitive", "no-whole-words", "uncoded" }),
        runTextSearch });
    c.push_back({ "code-search",
        "--codes \"[A;B]\" [--in \"[...]\"] [--if is|not RELATION \"[X]\"] [--and|--or is|not RELATION \"[Y]\"] "
        "[--distance N] [--add \"[...]\"]",
        "the Code retrieval result grid",
        values({ "codes", "in", "distance", "add" }, {}, { { "if", 3 }, { "and", 3 }, { "or", 3 } }), runCodeSearch });
    c.push_back({ "frequency", "[--in \"[...]\"]", "the Coding Frequency grid", values({ "in" }), runFrequency });
    c.push_back({ "chart",
        "--type bar|hbar|pie [--measure count|cases|pct-cases|words|pct-words|kpixels|pct-image] [--in \"[...]\"] "
        "[--codes \"[...]\"] [--3d] -o FILE",
        "draws the coding frequency chart (.png .jpg .bmp .svg .pdf .emf .wmf .krt)",
        values({ "type", "measure", "in", "codes" }, { "3d" }), [](const CliOptions& opts, CommandIo& io) {
            // The slot is read when the command runs, not when the table is built, so
            // setChartCommand still takes effect after commands() has been called.
            return chartCommand() ? chartCommand()(opts, io) : runChartHelper(opts, io);
        } });
    c.push_back({ "comments", "", "the Comment list grid", {}, runComments });
    c.push_back({ "filter", "--expr XBASE", "the case numbers for which the expression is true", values({ "expr" }),
        runFilter });
    c.push_back({ "add-coding", "--case N --variable V --code C --start S --end E",
        "codes a range of a document as \"Apply code\" does (writes the project)",
        values({ "case", "variable", "code", "start", "end" }), runAddCoding });
    c.push_back({ "remove-coding", "--case N --variable V --marker M", "removes one coding (writes the project)",
        values({ "case", "variable", "marker" }), runRemoveCoding });
    c.push_back({ "agreement", "--coders A,B [--in \"[...]\"] [--codes \"[...]\"] [--threshold P]",
        "the Coder agreement grid: a row per code and a total row", values({ "coders", "in", "codes", "threshold" }),
        runAgreement });
    c.push_back({ "queries", "", "the saved queries: kind, name, date, author, description", {}, runQueries });
    c.push_back({ "remove-pictures", "", "removes all pictures from all documents (writes the project)", {},
        runRemovePictures });
    c.push_back({ "image", "--case N --variable V -o FILE.png [--areas]",
        "writes the picture of an image document, with its coded areas framed when asked",
        values({ "case", "variable" }, { "areas" }), runImage });
    c.push_back({ "export-qdpx", "-o FILE.qdpx", "the project in the REFI-QDA exchange format", {}, runExportQdpx });
    c.push_back({ "import-qdpx", "-o FOLDER", "a new project written from a REFI-QDA file (PROJECT is the .qdpx)", {},
        runImportQdpx });
    // Commands on neither list keep Output::None (info, filter, add-coding and the others), so
    // checkOutputOptions refuses both --format and -o for them.
    for (Command& command : c) {
        static const QStringList tables = { "cases", "record", "codebook", "codings", "text-search", "code-search",
            "frequency", "comments", "agreement", "queries" };
        static const QStringList files = { "chart", "image", "export-qdpx", "import-qdpx" };
        if (tables.contains(command.name))
            command.output = Command::Output::Table;
        else if (files.contains(command.name))
            command.output = Command::Output::File;
    }
    return c;
}

} // namespace

int checkOutputOptions(const Command& command, const CliOptions& opts, QTextStream& err)
{
    // --format is taken only by Table commands; a File command's format comes from the -o file
    // name instead.
    if (command.output != Command::Output::Table && opts.has(QStringLiteral("format"))) {
        err << "twv " << command.name << ": --format is not taken here: "
            << (command.output == Command::Output::File ? "the file's kind comes from the -o name"
                                                        : "the command writes no table")
            << "\n";
        return ExitUsage;
    }
    // -o is refused only for None; Table and File commands both accept it.
    if (command.output == Command::Output::None && opts.has(QStringLiteral("o"))) {
        err << "twv " << command.name << ": -o is not taken here: the command writes no table or file\n";
        return ExitUsage;
    }
    return ExitOk;
}

void setChartCommand(std::function<int(const CliOptions&, CommandIo&)> run)
{
    chartCommand() = std::move(run);
}

const std::vector<Command>& commands()
{
    // Built once on the first call; every later call returns the same vector.
    static const std::vector<Command> all = makeCommands();
    return all;
}

} // namespace twcli
