// Table reader: the input is a 4-byte big-endian length, that many bytes of .DBF, and the
// rest as the .FPT. Every field of every record is read as text, typed value and memo.
#include "platform/dbf/DbfTable.h"
#include "platform/xbase/XbaseExpr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Fails when the file cannot be opened or fewer bytes than asked were written.
bool writeBytes(const QString& path, const char* data, qsizetype size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data, size) == size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The folder is static, so every input overwrites the same F.dbf and F.fpt.
    static QTemporaryDir dir;
    if (!dir.isValid() || size < 4)
        return 0;
    // The first four bytes, big-endian, give the .DBF length; e.g. 00 00 01 00 followed by 300
    // bytes puts 256 bytes in F.dbf and 44 in F.fpt.
    const size_t split = (size_t(data[0]) << 24) | (size_t(data[1]) << 16) | (size_t(data[2]) << 8) | data[3];
    const char* bytes = reinterpret_cast<const char*>(data + 4);
    const size_t rest = size - 4;
    // A declared length past the end is cut to the bytes available, which leaves the memo file
    // empty.
    const size_t dbfSize = split < rest ? split : rest;
    const QString path = dir.filePath(QStringLiteral("F.dbf"));
    if (!writeBytes(path, bytes, qsizetype(dbfSize))
        || !writeBytes(dir.filePath(QStringLiteral("F.fpt")), bytes + dbfSize, qsizetype(rest - dbfSize)))
        return 0;
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(path, &err, tw::dbf::DbfTable::Mode::ReadOnly);
    if (!t)
        return 0;
    // Records are numbered from 1 and capped at 200 so that no input takes long.
    const int records = std::min(t->recordCount(), 200);
    for (int r = 1; r <= records; ++r) {
        for (int f = 0; f < t->fieldCount(); ++f) {
            (void)t->text(r, f);
            (void)t->value(r, f, &err);
            (void)t->isEmpty(r, f);
            if (t->field(f).isMemo())
                (void)t->memo(r, f, &err);
        }
    }
    // The first field's name drives a filter and a sort key, so the expression code also runs on
    // whatever that field holds.
    if (t->fieldCount() > 0) {
        std::vector<int> out;
        QString error;
        const QString name = t->field(0).name;
        tw::xbase::filterRecords(*t, QStringLiteral("NOT EMPTY(%1)").arg(name), &out, &error);
        tw::xbase::orderRecords(*t, name, &out, &error);
    }
    return 0;
}
