/*
 * Checks ClearWordIndex, which drops the word-index records from a project's supplementary store
 * and zeroes the Index update counter in its options. It is tested both with an open project and
 * with none.
 */
#include "StoreFixtures.h"

#include "platform/ini/IniFile.h"
#include "platform/supstore/SupStore.h"
#include "store/Project.h"
#include "store/WordIndex.h"

#include <gtest/gtest.h>

using namespace tw::store;

TEST(StartupWordIndex, ClearingRemovesIndexRecordsAndResetsTheEditCounter)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,10,0;";
    spec.rows = { { "Ann" } };
    spec.wpj = "[OPTIONS]\r\nIndex update=17\r\n";
    auto fx = twtest::makeProject(spec);
    ASSERT_TRUE(fx);
    Project p;
    OpenEnvironment env;
    env.tempFolder = fx->path("tmp");
    ASSERT_TRUE(p.OpenTheFile(fx->wpj, env).ok);
    ASSERT_EQ(p.options().indexUpdate, 17);
    tw::supstore::SupStore* sup = p.supStore();
    ASSERT_TRUE(sup);
    // Slots 3 and 4 are what the clear must remove; slot 1 is filled to show that other records
    // survive.
    ASSERT_TRUE(sup->setMiscContent(1, "queries").ok);
    ASSERT_TRUE(sup->setMiscContent(3, "words").ok);
    ASSERT_TRUE(sup->setMiscContent(4, "positions").ok);

    EXPECT_TRUE(ClearWordIndex(p).ok);
    EXPECT_EQ(p.options().indexUpdate, 0);
    EXPECT_FALSE(sup->miscContent(3).has_value());
    EXPECT_FALSE(sup->miscContent(4).has_value());
    EXPECT_EQ(sup->miscContent(1).value_or(QString()), "queries");

    // The zeroed counter reaches the wpj when the project closes.
    EXPECT_TRUE(p.CloseThefile());
    tw::ini::IniFile ini(fx->wpj);
    EXPECT_EQ(ini.readInteger(u"OPTIONS", u"Index update", -1), 0);
}

TEST(StartupWordIndex, WithoutAStoreOnlyTheCounterIsReset)
{
    // A Project that was never opened has no store, so the call fails but still resets the
    // counter.
    Project p;
    p.options().indexUpdate = 5;
    const tw::supstore::Status s = ClearWordIndex(p);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(p.options().indexUpdate, 0);
}
