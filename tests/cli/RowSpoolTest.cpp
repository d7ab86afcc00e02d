#include "RowSpool.h"

#include <QList>

#include <gtest/gtest.h>

using twcli::RowSpool;

TEST(RowSpool, BlocksComeBackWholeAndInOrderInMemoryOrFromTheFile)
{
    // Budgets below, at and above the blocks' total: all held, some spilled, all spilled.
    const QList<QByteArray> blocks { "first,", QByteArray(100, 'x'), "", "third", QByteArray(37, '\0') };
    for (const qsizetype budget : { qsizetype(0), qsizetype(5), qsizetype(120), qsizetype(1 << 20) }) {
        RowSpool spool(budget);
        for (const QByteArray& b : blocks)
            ASSERT_TRUE(spool.add(b).isOk()) << budget;
        QList<QByteArray> back;
        ASSERT_TRUE(spool.replay([&](QByteArrayView b) { back.append(b.toByteArray()); }).isOk()) << budget;
        QList<QByteArray> expected = blocks;
        expected.removeAll(QByteArray()); // an empty block carries nothing
        EXPECT_EQ(back, expected) << budget;
    }
}
