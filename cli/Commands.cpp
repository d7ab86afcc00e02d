#include "Commands.h"

#include "AddCodingCommand.h"
#include "CasesCommand.h"
#include "CodebookCommands.h"
#include "InfoCommands.h"
#include "RemoveCodingCommand.h"

namespace twcli {

namespace {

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
        "[--case-sensitive] [--no-whole-words] [--uncoded] [--codes \"[A;B]\"] [--add \"[V1;V2]\"]",
        "the Text Retrieval hit grid",
        values({ "expr", "unit", "in", "codes", "add" }, { "all", "case-sensitive", "no-whole-words", "uncoded" }),
        {} });
    c.push_back({ "code-search",
        "--codes \"[A;B]\" [--in \"[...]\"] [--if is|not RELATION \"[X]\"] [--and|--or is|not RELATION \"[Y]\"] "
        "[--distance N] [--add \"[...]\"]",
        "the Code retrieval result grid",
        values({ "codes", "in", "distance", "add" }, {}, { { "if", 3 }, { "and", 3 }, { "or", 3 } }), {} });
    c.push_back({ "frequency", "[--in \"[...]\"]", "the Coding Frequency grid", values({ "in" }), {} });
    c.push_back({ "comments", "", "the Comment list grid", {}, {} });
    c.push_back(
        { "filter", "--expr XBASE", "the case numbers for which the expression is true", values({ "expr" }), {} });
    c.push_back({ "add-coding", "--case N --variable V --code C --start S --end E",
        "codes a range of a document as \"Apply code\" does (writes the project)",
        values({ "case", "variable", "code", "start", "end" }), runAddCoding });
    c.push_back({ "remove-coding", "--case N --variable V --marker M", "removes one coding (writes the project)",
        values({ "case", "variable", "marker" }), runRemoveCoding });
    c.push_back({ "remove-pictures", "", "removes all pictures from all documents (writes the project)", {}, {} });
    return c;
}

} // namespace

const std::vector<Command>& commands()
{
    static const std::vector<Command> all = makeCommands();
    return all;
}

} // namespace twcli
