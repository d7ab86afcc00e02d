#include "platform/dbf/DbfTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tw::dbf;

// A job walks the table on a worker thread while the window reads the current case: both use
// the one open table (it is locked, so a second handle cannot be opened), and their reads must
// not disturb each other. Memo reads are positioned (no shared file offset) and the records are
// read-only during the walk.
TEST(DbfTable, TwoThreadsReadingTheSameTableSeeTheSameValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Walk.dbf"));
    ASSERT_TRUE(DbfTable::create(path, QStringLiteral("NAME,C,20,0;AGE,I,4,0;TEXT1,BINARY,4,0;")).ok());
    constexpr int kCount = 400;
    {
        Error err;
        auto t = DbfTable::open(path, &err);
        ASSERT_TRUE(t) << err.message.toStdString();
        for (int i = 1; i <= kCount; ++i) {
            // Memos of different sizes, some larger than one read of the block header.
            const QByteArray memo = QByteArray("{\\rtf1 case ") + QByteArray::number(i) + ' '
                + QByteArray(i * 7 % 3000, char('a' + i % 26)) + '}';
            ASSERT_TRUE(t->appendRecord({ QStringLiteral("Case %1").arg(i), i, memo }).ok());
        }
        ASSERT_TRUE(t->flush().ok());
    }
    Error err;
    auto t = DbfTable::open(path, &err, DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(t) << err.message.toStdString();
    const int memoField = t->fieldIndex(u"TEXT1");
    std::vector<QByteArray> expected(kCount + 1);
    for (int rec = 1; rec <= kCount; ++rec)
        expected[size_t(rec)] = t->memo(rec, memoField);

    auto walk = [&](int first, int step, int* mismatches) {
        for (int round = 0; round < 20; ++round) {
            for (int rec = first; rec <= kCount; rec += step) {
                Error e;
                if (t->memo(rec, memoField, &e) != expected[size_t(rec)] || !e.ok()
                    || t->text(rec, 0) != QStringLiteral("Case %1").arg(rec) || t->number(rec, 1) != double(rec))
                    ++*mismatches;
            }
        }
    };
    int workerMismatches = 0;
    int windowMismatches = 0;
    t->goTo(5);
    std::thread worker(walk, 1, 1, &workerMismatches);
    walk(kCount, 1, &windowMismatches); // the window: reads the last case over and over
    walk(2, 3, &windowMismatches);
    worker.join();
    EXPECT_EQ(workerMismatches, 0);
    EXPECT_EQ(windowMismatches, 0);
    EXPECT_EQ(t->recNo(), 5); // reads by record number leave the current record alone
}

TEST(DbfTable, MemosHandedOutMappedOrReadGiveTheStoredBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sizes.dbf"));
    ASSERT_TRUE(DbfTable::create(path, QStringLiteral("NAME,C,20,0;TEXT1,BINARY,4,0;")).ok());
    // Around the size from which memos are mapped, at odd offsets in the memo file.
    const qint64 big = DbfTable::kMappedMemo;
    const std::vector<qint64> sizes { 0, 5, 1000, big - 1, big, big + 4093, 3 * big + 17, 12 };
    {
        Error err;
        auto t = DbfTable::open(path, &err);
        ASSERT_TRUE(t) << err.message.toStdString();
        for (size_t i = 0; i < sizes.size(); ++i) {
            QByteArray memo(sizes[i], Qt::Uninitialized);
            for (qint64 b = 0; b < memo.size(); ++b)
                memo[b] = char('a' + (b * 7 + qint64(i)) % 26);
            ASSERT_TRUE(t->appendRecord({ QStringLiteral("Case %1").arg(i), memo }).ok());
        }
        ASSERT_TRUE(t->flush().ok());
    }
    Error err;
    auto t = DbfTable::open(path, &err, DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(t);
    QByteArray buffer;
    for (int rec = 1; rec <= int(sizes.size()); ++rec) {
        const QByteArray expected = t->memo(rec, 1);
        ASSERT_EQ(expected.size(), sizes[size_t(rec - 1)]);
        int calls = 0;
        Error e;
        t->withMemo(
            rec, 1, &buffer,
            [&](QByteArrayView bytes) {
                ++calls;
                EXPECT_EQ(bytes, expected) << "record " << rec;
            },
            &e);
        EXPECT_TRUE(e.ok());
        EXPECT_EQ(calls, 1);
    }
    // Not a memo: an error and no call.
    int calls = 0;
    Error e;
    t->withMemo(
        1, 0, &buffer, [&](QByteArrayView) { ++calls; }, &e);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(calls, 0);
}
