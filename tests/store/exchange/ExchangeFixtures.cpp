/*
 * Helpers shared by the exchange tests: readers that flatten an open project into sorted coding
 * rows and into "case/VARIABLE" maps of document texts and shown values, so two projects can be
 * compared with ==, and the read-only open used after every write or import. SampleExchange copies
 * the six sample files into its own temporary folder before opening, so tests never open the
 * bundled files themselves. ProjectFixture only collects cases in its spec through addDocumentCase
 * and writes and opens the project when open() is called, so every case must be added first.
 */
#include "ExchangeFixtures.h"

#include "coding/CodingEnumerator.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace twexchange {

namespace {
// Passed as the first field of every AccessContext built in this file.
const QString kAll = QStringLiteral("11111111111111111111");
}

CodingList projectCodings(tw::store::Project& p)
{
    CodingList out;
    tw::dbf::DbfTable* t = p.table();
    const tw::coding::AccessContext access { kAll, QString() };
    // Picture codings need the MMInfo of each stored image; a project without a supplementary
    // store, or a key the store does not find, gives an empty string instead of failing.
    auto mmInfo = [&](const QString& key) -> QString {
        const auto rec = p.supStore() ? p.supStore()->findImage(key.toInt()) : std::nullopt;
        return rec ? rec->MMInfo : QString();
    };
    // Records run from 1 to recordCount inclusive; each record is walked over its document
    // variables first, then its image variables.
    for (int rec = 1; rec <= t->recordCount(); ++rec) {
        for (const QString& var : p.documentVariables() + p.imageVariables()) {
            const int f = t->fieldIndex(var);
            // Membership in the image variables picks the enumerator: picture memos are read as
            // Latin-1 area text, document memos go straight to the text enumerator.
            const bool image = p.imageVariables().contains(var);
            const QByteArray stored = t->memo(rec, f);
            const tw::coding::DocumentCodings d = image
                ? tw::coding::enumerateImageCodings(tw::coding::ReadAreas(QString::fromLatin1(stored), mmInfo), access)
                : tw::coding::enumerateTextCodings(stored, access);
            for (const tw::coding::Coding& c : d.codings)
                out.append({ rec, var, c.info.code, c.info.coder, c.info.key, c.info.comment, c.text, c.info.dayNumber,
                    c.image, c.start, c.end, c.left, c.top, c.right, c.bottom });
        }
    }
    // Sorting on record, variable, key and code makes the list independent of enumeration order,
    // so two projects holding the same codings compare equal; std::sort is not stable, so rows
    // equal on all four keys keep no defined order.
    std::sort(out.begin(), out.end(), [](const CodingRow& a, const CodingRow& b) {
        return std::tie(a.recno, a.variable, a.key, a.code) < std::tie(b.recno, b.variable, b.key, b.code);
    });
    return out;
}

QMap<QString, QString> projectTexts(tw::store::Project& p)
{
    QMap<QString, QString> out;
    tw::dbf::DbfTable* t = p.table();
    for (int rec = 1; rec <= t->recordCount(); ++rec)
        for (const QString& var : p.documentVariables()) {
            const QByteArray stored = t->memo(rec, t->fieldIndex(var));
            // Empty memos are skipped, so a case without text has no key at all rather than an
            // empty value.
            if (!stored.isEmpty())
                out.insert(QStringLiteral("%1/%2").arg(rec).arg(var), tw::rtf::readRtfText(stored).document.text);
        }
    return out;
}

QMap<QString, QString> projectValues(tw::store::Project& p)
{
    // Keys are "record/name", e.g. "1/ANSWER"; a later row with the same name replaces the earlier
    // one in the map.
    QMap<QString, QString> out;
    tw::dbf::DbfTable* t = p.table();
    for (int rec = 1; rec <= t->recordCount(); ++rec)
        for (const tw::store::RecordRow& row : p.ReadRecord(rec))
            out.insert(QStringLiteral("%1/%2").arg(rec).arg(row.name), row.text);
    return out;
}

tw::store::OpenResult openReadOnly(tw::store::Project& project, const QString& path, const QString& tempFolder)
{
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    env.tempFolder = tempFolder;
    env.archivePassword = tw::zip::kDefaultArchivePassword;
    tw::store::OpenResult r = project.OpenTheFile(path, env);
    // finishOpen runs only after a successful OpenTheFile; the result is returned either way so
    // callers can print its message.
    if (r.ok)
        project.finishOpen();
    return r;
}

QString unpackContent(const QTemporaryDir& dir, const tw::exchange::QdpxContent& content)
{
    // Member names are relative paths such as "sources/X.txt", so the members land under dir in
    // the layout readFacts looks up.
    for (const tw::zip::ArchiveEntry& e : content.members)
        twtest::writeFile(dir.filePath(e.name), e.data);
    return dir.path();
}

void SampleExchange::SetUp()
{
    const QDir sample(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    // ASSERT_TRUE inside SetUp stops the test at the first file that fails to copy and names it in
    // the message.
    for (const char* name : { "Sample.dbf", "Sample.FPT", "Sample.STR", "Sample.VLB", "Sample.wpj", "Sample.SUP" })
        ASSERT_TRUE(QFile::copy(sample.filePath(QLatin1String(name)), m_dir.filePath(QLatin1String(name)))) << name;
    const tw::store::OpenResult r
        = openReadOnly(m_project, m_dir.filePath(QStringLiteral("Sample.wpj")), m_temp.path());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
}

ProjectFixture::ProjectFixture()
{
    // The spec holds a 20-character field NAME and the text variable TEXT1 described as
    // "Interview"; there are no cases until addDocumentCase adds them.
    spec.baseName = QStringLiteral("Tiny");
    tw::store::VariableSpec name;
    name.name = QStringLiteral("NAME");
    name.type = QStringLiteral("C");
    name.length = 20;
    tw::store::VariableSpec text;
    text.name = QStringLiteral("TEXT1");
    text.type = QStringLiteral("T");
    text.length = 4;
    text.description = QStringLiteral("Interview");
    spec.variables = { name, text };
}

void ProjectFixture::addDocumentCase(const QStringList& paragraphs, const QList<Span>& spans)
{
    QList<tw::store::Segment> segments;
    tw::store::CodebookLines cb;
    for (int i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        // Each span becomes a segment whose marker carries its code, the number 45000 + i, coder
        // "Ann" and a key padded to nine digits: the first span gets 45000 and Key000000000, the
        // third 45002 and Key000000002.
        segments.append({ s.start, s.end,
            tw::store::markerName(
                s.code, 45000 + i, QStringLiteral("Ann"), QStringLiteral("Key%1").arg(i, 9, 10, QLatin1Char('0'))) });
    }
    // The "Themes" line is added only once, before any code line.
    if (spec.codebook.isEmpty())
        spec.codebook.append(QStringLiteral("Themes\t0"));
    // A code used by several spans or cases is listed in the codebook once.
    for (const Span& s : spans)
        if (!spec.codebook.contains(QStringLiteral("\\%1\t\t\t\t255\tF\t").arg(s.code)))
            spec.codebook.append(QStringLiteral("\\%1\t\t\t\t255\tF\t").arg(s.code));
    // Cases are named by position, "Case 1", "Case 2", and so on; the paragraphs and segments
    // become the document's RTF.
    spec.cases.append(
        { QStringLiteral("Case %1").arg(spec.cases.size() + 1), tw::store::documentRtf(paragraphs, segments) });
}

bool ProjectFixture::open()
{
    // EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros need a void function;
    // callers wrap open() in ASSERT_TRUE. The open is attempted even when the write failed.
    const tw::store::ProjectWriteStatus w = tw::store::writeProject(dir.path(), spec);
    EXPECT_TRUE(w.ok) << w.error.toStdString();
    const tw::store::OpenResult r
        = openReadOnly(project, dir.filePath(spec.baseName + QStringLiteral(".wpj")), temp.path());
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return w.ok && r.ok;
}

} // namespace twexchange
