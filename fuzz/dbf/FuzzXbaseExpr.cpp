// Expression compiler: the input (UTF-8) is compiled against a small table and, when it
// compiles, evaluated on every record, as a key, as a filter and as a truth string.
#include "platform/dbf/DbfTable.h"
#include "platform/xbase/XbaseExpr.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Builds the sample table on the first call: one field of each type, a filled record, an empty
// one, and a third that is marked deleted. Later calls return the same table, or null if the
// folder or the open failed.
tw::dbf::DbfTable* table()
{
    static QTemporaryDir dir;
    static std::unique_ptr<tw::dbf::DbfTable> t;
    if (!t && dir.isValid()) {
        const QString path = dir.filePath(QStringLiteral("X.dbf"));
        tw::dbf::DbfTable::create(path,
            QStringLiteral("NAME,C,10,0;AGE,I,4,0;Q,N,5,2;OK,L,1,0;BORN,D,8,0;"
                           "SEEN,T,8,0;TEXT1,BINARY,4,0;NOTE,M,4,0;"));
        tw::dbf::Error err;
        t = tw::dbf::DbfTable::open(path, &err);
        if (t) {
            t->appendRecord({ QStringLiteral("abc"), 31, 1.5, true, QDate(1990, 1, 1),
                QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3)), QByteArray("{\\rtf1 x}"), QStringLiteral("note") });
            t->appendRecord({});
            t->appendRecord({ QStringLiteral("z"), -5, -0.25, false });
            // With record 3 deleted, evaluation also meets a deleted record.
            t->deleteRecord(3);
        }
    }
    return t.get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 4096 bytes are skipped to keep each run short.
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    tw::dbf::DbfTable* t = table();
    QString error;
    (void)tw::xbase::evaluateTruthString(text, &error);
    if (!t)
        return 0;
    const tw::xbase::Expression e = tw::xbase::Expression::compile(text, t, &error);
    if (!e.isValid())
        return 0;
    for (int r = 1; r <= t->recordCount(); ++r) {
        tw::xbase::Value v;
        QByteArray key;
        (void)e.evaluate(r, &v, &error);
        (void)e.key(r, &key, &error);
    }
    std::vector<int> out;
    // Only a logical expression can filter; ordering runs for any valid expression, on the same
    // out vector.
    if (e.type() == tw::xbase::ValueType::Logical)
        tw::xbase::filterRecords(*t, e, &out, &error);
    tw::xbase::orderRecords(*t, e, &out, &error);
    return 0;
}
