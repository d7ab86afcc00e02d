/*
 * Tests text search. findText looks for a pattern in one document's text under the find dialog's
 * options. expandFindText turns ^t and ^p into a tab and a line end. findInCases continues a
 * search across a case list, up or down, from a position in that list. It reports the case and
 * start of the hit and the last case it searched, and it stops when progress is cancelled.
 */
#include "coding/DocumentFind.h"

#include "platform/dbf/DbfTable.h"
#include "store/Project.h"
#include "store/StoreFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::coding;

TEST(DocumentFind, FindTextFollowsTheDialogsOptions)
{
    // Positions: "One" at 0, the "one" of "bone" at 5, tab at 8, "one" at 9, "." at 12, newline at
    // 13, "One" at 14, "ONE" at 18.
    const QString text = QStringLiteral("One bone\tone.\nOne ONE");
    // Going up from 8 with whole words, the "one" at 9 ends past 8 and "bone" is not a word, which
    // leaves 0. "e^tO" matches e, tab and o from 7, ignoring letter case.
    struct Case {
        const char* what;
        qsizetype from;
        FindOptions options;
        qsizetype want;
    } cases[] = {
        { "one", 0, {}, 0 }, // letter case ignored
        { "one", 1, {}, 5 }, // "bone" holds it
        { "one", 1, { .wholeWord = true }, 9 },
        { "One", 1, { .matchCase = true }, 14 },
        { "ONE", 0, { .wholeWord = true, .matchCase = true }, 18 },
        { "one", 13, { .up = true }, 9 }, // the last match ending at or before 13
        { "one", 11, { .up = true }, 5 },
        { "one", 8, { .wholeWord = true, .up = true }, 0 },
        { "e^tO", 0, {}, 7 }, // "^t" is a tab
        { ".^pone", 0, {}, 12 }, // "^p" is a paragraph end
        { "two", 0, {}, -1 },
        { "", 0, {}, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(findText(text, expandFindText(QString::fromLatin1(c.what)), c.from, c.options), c.want)
            << c.what << " from " << c.from;
    EXPECT_EQ(expandFindText("a^tb^pc"), QStringLiteral("a\tb\nc"));
}

namespace {

// The project member is destroyed first, before the temp folder and fixture files it uses.
struct Opened {
    std::unique_ptr<twtest::FixtureProject> files;
    QTemporaryDir temp;
    tw::store::Project project;
};

std::unique_ptr<Opened> openProject()
{
    auto o = std::make_unique<Opened>();
    twtest::ProjectSpec spec;
    // NOTE is a plain memo and PIC an image field. They show that text is searched in plain memos
    // but not in images.
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;NOTE,M,4,0;PIC,IMAGE,4,0;";
    spec.rows = {
        { "Ann", QByteArray("{\\rtf1 First case.\\par}"), QByteArray("memo one"), QVariant() },
        { "Bob", QByteArray("{\\rtf1 Power\\tab and conflict.\\par}"), QByteArray("line\r\npower"), QVariant() },
        { "Cy", QByteArray("{\\rtf1 Nothing here.\\par}"), QVariant(), QByteArray("power") },
        { "Dee", QByteArray("{\\rtf1 More power and power.\\par}"), QVariant(), QVariant() },
    };
    o->files = twtest::makeProject(spec);
    if (!o->files)
        return nullptr;
    tw::store::OpenEnvironment env;
    env.tempFolder = o->temp.path();
    env.readOnly = true;
    const tw::store::OpenResult r = o->project.OpenTheFile(o->files->dbf, env);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return o;
}

} // namespace

TEST(DocumentFind, FindInCasesWalksOnInEitherDirection)
{
    auto o = openProject();
    ASSERT_TRUE(o);
    const std::vector<int> cases { 1, 2, 3, 4 };
    tw::NullProgress progress;
    // from is an index into cases, and the search starts in the case after it, or the one before
    // it when going up. From 1 (case 2), case 2's own match at 0 is skipped, so the hit is case 4
    // at 5. lastVisited names the last case searched, or 0 when none lies beyond from.
    struct Case {
        int from;
        const char* variable;
        const char* what;
        FindOptions options;
        int wantCase;
        qsizetype wantStart;
        int wantLastVisited;
    } cases_[] = {
        { 0, "TEXT1", "power", {}, 2, 0, 2 }, { 1, "TEXT1", "power", {}, 4, 5, 4 },
        { 3, "TEXT1", "power", { .up = true }, 2, 0, 2 },
        { 2, "TEXT1", "power", {}, 4, 5, 4 }, // down from case 3: the first match of case 4
        { 0, "TEXT1", "Power^tand", {}, 2, 0, 2 }, { 0, "TEXT1", "conflict.^p", {}, 2, 10, 2 },
        { 1, "TEXT1", "absent", {}, 0, -1, 4 }, // not found: the last case searched is said
        { 3, "TEXT1", "absent", {}, 0, -1, 0 }, // no case after the last
        { 0, "NOTE", "power", {}, 2, 5, 2 }, // a plain memo, its line end as one character
        { 0, "PIC", "power", {}, 0, -1, 4 }, // images hold no text
    };
    for (const Case& c : cases_) {
        const FindHit h = findInCases(o->project, cases, c.from, QString::fromLatin1(c.variable),
            expandFindText(QString::fromLatin1(c.what)), c.options, progress);
        EXPECT_EQ(h.caseNumber, c.wantCase) << c.what << " from " << c.from;
        EXPECT_EQ(h.start, c.wantStart) << c.what << " from " << c.from;
        EXPECT_EQ(h.lastVisited, c.wantLastVisited) << c.what << " from " << c.from;
    }
    // Up from case 4 finds the last match of the case before it.
    const FindHit up = findInCases(o->project, { 4, 1 }, 1, "TEXT1", "power", { .up = true }, progress);
    EXPECT_EQ(up.caseNumber, 4);
    EXPECT_EQ(up.start, 15);

    tw::CancelFlagProgress cancelled;
    cancelled.cancel();
    // A progress that is already cancelled stops the search, and the hit is marked stopped.
    EXPECT_TRUE(findInCases(o->project, cases, 0, "TEXT1", "power", {}, cancelled).stopped);
}
