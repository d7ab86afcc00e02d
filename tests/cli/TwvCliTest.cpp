/*
 * Checks twv's top-level behaviour in-process. --version and --help print their text and exit 0,
 * and calling with no arguments or an unknown command exits 1. The chart command, when its helper
 * cannot be found, exits 1 and names the helper.
 */
#include "TwvRun.h"

#include <gtest/gtest.h>

TEST(TwvCli, VersionAndHelp)
{
    TwvRun v = twv({ "--version" });
    EXPECT_EQ(v.rc, 0);
    EXPECT_EQ(v.out, QStringLiteral("twv (Tallyweave Reader) 3.2\n"));

    TwvRun h = twv({ "--help" });
    EXPECT_EQ(h.rc, 0);
    // Each command must appear in the help as an entry: two spaces, the name, then a space.
    for (const char* name : { "info", "cases", "record", "codebook", "codings", "text-search", "code-search",
             "frequency", "comments", "filter", "remove-coding", "remove-pictures" })
        EXPECT_TRUE(h.out.contains(QLatin1String("  ") + QLatin1String(name) + QLatin1Char(' '))) << name;
}

TEST(TwvCli, UsageErrorsExitOne)
{
    // An empty argument list counts as a usage error.
    EXPECT_EQ(twv({}).rc, 1);
    TwvRun u = twv({ "frobnicate", "x.wpj" });
    EXPECT_EQ(u.rc, 1);
    EXPECT_TRUE(u.err.contains("unknown command"));
}

TEST(TwvCli, ChartWithoutItsHelperSaysWhereItLooked)
{
    // This program does not link the chart command, and no twv-chart lies beside it.
    const TwvRun r = twv({ "chart", "x.wpj", "--type", "bar", "-o", "x.png" });
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.err.contains("the chart helper twv-chart was not found")) << qPrintable(r.err);
}
