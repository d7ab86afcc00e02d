/*
 * Writes the on-disk project a ProjectSpec describes: it creates and fills the table, marks
 * deleted records, then writes each side file whose content is non-empty.
 */
#include "StoreFixtures.h"

#include "TestSupport.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

namespace twtest {

// Every failure goes through ADD_FAILURE and returns null, so callers assert on the result. The
// temporary folder lives as long as the returned object.
std::unique_ptr<FixtureProject> makeProject(const ProjectSpec& spec)
{
    auto p = std::make_unique<FixtureProject>();
    if (!p->dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return nullptr;
    }
    p->dbf = p->dir.filePath(spec.baseName + QStringLiteral(".dbf"));
    p->wpj = p->dir.filePath(spec.baseName + QStringLiteral(".wpj"));
    const tw::dbf::Error created = tw::dbf::DbfTable::create(p->dbf, spec.fields);
    if (!created.ok()) {
        ADD_FAILURE() << created.message.toStdString();
        return nullptr;
    }
    {
        tw::dbf::Error err;
        auto t = tw::dbf::DbfTable::open(p->dbf, &err);
        if (!t) {
            ADD_FAILURE() << err.message.toStdString();
            return nullptr;
        }
        for (const QList<QVariant>& row : spec.rows) {
            const tw::dbf::Error e = t->appendRecord(row);
            if (!e.ok()) {
                ADD_FAILURE() << e.message.toStdString();
                return nullptr;
            }
        }
        // Deletion runs after all rows are appended, so the numbers refer to records in append
        // order.
        for (int recno : spec.deleted)
            t->deleteRecord(recno);
        t->flush();
    }
    if (!spec.str.isEmpty())
        writeFile(p->dir.filePath(spec.baseName + QStringLiteral(".STR")), spec.str);
    if (!spec.vlb.isEmpty())
        writeFile(p->dir.filePath(spec.baseName + QStringLiteral(".VLB")), spec.vlb);
    if (!spec.wpj.isEmpty())
        writeFile(p->wpj, spec.wpj);
    return p;
}

} // namespace twtest
