/*
 * Reads, edits and stores a project's saved queries, kept as one text of TAB-separated lines.
 * readSavedQueries takes the text from the supplementary store's record when it exists, and
 * otherwise from the legacy side file, read within size limits by readQueryLines. SavedQueryList
 * holds the lines as they are, so lines it cannot parse survive edits and are written back
 * unchanged. Callers edit a list through save, remove, rename or setDescription and then write it
 * back with storeSavedQueries. loadSavedQueries moves a fully read legacy list into the store, so
 * later reads find it there.
 */
#include "analysis/SavedQueries.h"

#include "platform/supstore/SupStore.h"
#include "platform/text/DateFormat.h"
#include "store/Project.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace tw::analysis {

namespace {

// Stands for a line break inside a description field, so that a query always stays on one stored
// line.
constexpr QChar kBreak = QChar(134);
// The type of the supplementary store's Miscdata record that holds the list.
constexpr int kQueryListType = 1;

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    // The context name must match the one the translations are filed under, or these texts show
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(TQueryDlg)
};

// CR LF becomes LF before splitting, and empty lines are dropped. "a\r\n\r\nb" gives {"a", "b"}. A
// lone CR stays inside its line.
QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    QStringList out;
    for (const QString& l : lines)
        if (!l.isEmpty())
            out.append(l);
    return out;
}

// What the legacy query file may hold: a line of one query, and all the lines together.
constexpr qint64 kMaxQueryLine = 16 * 1024 * 1024;
constexpr qint64 kMaxQueryText = 64 * 1024 * 1024;

// The lines of the legacy query file, as bytes, within the limits: a longer line is left out,
// and the lines past the total are not read; each cut is said in *notRead.
QByteArray readQueryLines(QFile& f, const QString& path, QStringList* notRead)
{
    QByteArray kept;
    QByteArray line;
    // A line longer than the buffer arrives in several readLine calls and is put together in
    // `line`.
    char buffer[64 * 1024];
    qint64 lineNumber = 0;
    bool tooLong = false;
    while (!f.atEnd()) {
        const qint64 n = f.readLine(buffer, sizeof buffer);
        if (n < 0)
            break;
        const bool ends = n > 0 && buffer[n - 1] == '\n';
        // Once a line passes the limit, its remaining chunks are still read but no longer kept.
        // This caps memory while the loop moves on to the next line.
        if (!tooLong) {
            line.append(buffer, n);
            tooLong = line.size() > kMaxQueryLine;
        }
        // A chunk without '\n' before the end of the file is only part of a line. The last line of
        // a file may have no '\n', so end of file also closes it.
        if (!ends && !f.atEnd())
            continue; // the line goes on
        ++lineNumber;
        if (tooLong) {
            notRead->append(Texts::tr("Line %1 of %2 is longer than %3 MB: that query was not read.")
                                .arg(lineNumber)
                                .arg(path)
                                .arg(kMaxQueryLine / (1024 * 1024)));
        } else if (kept.size() + line.size() > kMaxQueryText) {
            notRead->append(Texts::tr("%1 holds more than %2 MB of queries: the queries from line %3 on were not read.")
                                .arg(path)
                                .arg(kMaxQueryText / (1024 * 1024))
                                .arg(lineNumber));
            // Stops at the first line that would pass the total, so everything before it is kept
            // and nothing after it is. The kept bytes include their line ends.
            return kept;
        } else {
            kept += line;
        }
        line.clear();
        tooLong = false;
    }
    if (f.error() != QFileDevice::NoError)
        notRead->append(Texts::tr("Cannot read %1: %2").arg(path, f.errorString()));
    return kept;
}

// "kind TAB name TAB", the start of a line for that kind and name. Lookups match the whole name,
// so "Q" does not find "Q2".
QString prefixOf(QChar kind, const QString& name)
{
    return QString(kind) + QLatin1Char('\t') + name + QLatin1Char('\t');
}

} // namespace

QString savedQueryStem(QChar kind)
{
    switch (kind.unicode()) {
    case 'C':
        return Texts::tr("Coding Retrieval #");
    case 'F':
        return Texts::tr("Filtering #");
    case 'I':
        return Texts::tr("Coding agreement #");
    case 'K':
        return Texts::tr("Keyword Retrieval #");
    case 'O':
        return Texts::tr("Co-occurrence #");
    case 'S':
        return Texts::tr("Sequence Retrieval #");
    case 'T':
        return Texts::tr("Text Retrieval #");
    case 'V':
        return Texts::tr("Coding comparison #");
    case 'X':
        return Texts::tr("Section Retrieval #");
    default:
        return {};
    }
}

// Whole days come from the day number and the time becomes a fraction of a day, with 8 decimals.
// Trailing zeros and a bare point are then cut. Noon on day 46012 gives "46012.50000000", then
// "46012.5", then "46012,5" with ',' as separator. Midnight gives "46012".
QString encodeQueryTime(const QDateTime& when, QChar separator)
{
    const qint64 day = tw::text::dayNumberFromDate(when.date());
    const double fraction = when.time().msecsSinceStartOfDay() / 86400000.0;
    QString s = QString::number(double(day) + fraction, 'f', 8);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    s.replace(QLatin1Char('.'), separator);
    return s;
}

QDateTime decodeQueryTime(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The bound keeps the day number and the millisecond arithmetic within range; anything
    // unreadable gives an invalid QDateTime.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 3.0e6)
        return {};
    // floor, not truncation, so -0.25 is day -1 at 18:00.
    const double day = std::floor(v);
    const QDate date = tw::text::dateFromDayNumber(qint64(day));
    const int ms = int(std::lround((v - day) * 86400000.0));
    // Rounding can reach 86400000 ms just before midnight. The cap keeps the time on the same day
    // instead of wrapping to 00:00.
    return QDateTime(date, QTime(0, 0).addMSecs(std::min(ms, 86399999)));
}

QString encodeQueryDescription(const QString& text)
{
    QString t = text;
    // Final line breaks are cut first so they do not become trailing break characters. "a\r\nb\n"
    // is stored as "a", the break character, "b".
    while (t.endsWith(QStringLiteral("\r\n")))
        t.chop(2);
    while (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    t.replace(QStringLiteral("\r\n"), QString(kBreak));
    t.replace(QLatin1Char('\n'), kBreak);
    // A TAB would split the description into two fields.
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

QString decodeQueryDescription(const QString& text)
{
    QString t = text;
    t.replace(kBreak, QStringLiteral("\r\n"));
    return t;
}

SavedQueryList SavedQueryList::fromText(const QString& text)
{
    SavedQueryList l;
    l.m_lines = splitLines(text);
    return l;
}

QString SavedQueryList::toText() const
{
    return m_lines.join(QStringLiteral("\r\n"));
}

// Only lines whose first character is the kind are read. A line is skipped when it has fewer than
// six fields, a first field longer than one character, or a time that does not decode.
QList<SavedQuery> SavedQueryList::ofKind(QChar kind, QStringList* skipped) const
{
    QList<SavedQuery> out;
    for (const QString& line : m_lines) {
        if (line.isEmpty() || line.at(0) != kind)
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        SavedQuery q;
        if (f.size() >= 3)
            q.created = decodeQueryTime(f.at(2));
        if (f.size() < 6 || f.at(0).size() != 1 || !q.created.isValid()) {
            if (skipped)
                skipped->append(Texts::tr("A saved query could not be read and was skipped: %1")
                                    .arg(f.size() > 1 ? f.at(1) : line.left(40)));
            continue;
        }
        q.kind = kind;
        q.name = f.at(1);
        q.author = f.at(3);
        q.description = decodeQueryDescription(f.at(4));
        // Fields from the sixth on are joined again, so content that holds TABs comes back whole.
        q.content = f.mid(5).join(QLatin1Char('\t'));
        out.append(q);
    }
    return out;
}

QString SavedQueryList::kindsPresent() const
{
    QString kinds;
    for (const QString& line : m_lines)
        if (!line.isEmpty() && !kinds.contains(line.at(0)))
            kinds += line.at(0);
    return kinds;
}

// Counts lines by their prefix alone, without checking them as ofKind does, so it can count lines
// that ofKind skips.
int SavedQueryList::countOfKind(QChar kind) const
{
    int n = 0;
    for (const QString& line : m_lines)
        if (line.startsWith(QString(kind) + QLatin1Char('\t')))
            ++n;
    return n;
}

// Returns the first line that contains the prefix anywhere in it.
int SavedQueryList::indexOf(QChar kind, const QString& name) const
{
    const QString p = prefixOf(kind, name);
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).contains(p))
            return i;
    return -1;
}

bool SavedQueryList::contains(QChar kind, const QString& name) const
{
    return indexOf(kind, name) >= 0;
}

std::optional<QString> SavedQueryList::content(QChar kind, const QString& name) const
{
    const QString p = prefixOf(kind, name);
    for (const QString& line : m_lines) {
        if (!line.startsWith(p))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // A line with the prefix but fewer than six fields gives an empty content, not nullopt.
        return f.size() >= 6 ? f.mid(5).join(QLatin1Char('\t')) : QString();
    }
    return std::nullopt;
}

void SavedQueryList::save(QChar kind, const QString& name, const QDateTime& created, const QString& author,
    const QString& description, const QString& content, QChar decimalSeparator)
{
    // The name is trimmed before lookup, so " Q1 " replaces "Q1". The replaced query moves to the
    // end of the list.
    const QString n = name.trimmed();
    const int i = indexOf(kind, n);
    if (i >= 0)
        m_lines.removeAt(i);
    QString c = content;
    // TABs in the content become the character 30, so the content stays the last single field.
    c.replace(QLatin1Char('\t'), QChar(30));
    m_lines.append(QStringList {
        QString(kind), n, encodeQueryTime(created, decimalSeparator), author, encodeQueryDescription(description), c }
                       .join(QLatin1Char('\t')));
}

bool SavedQueryList::remove(QChar kind, const QString& name)
{
    const int i = indexOf(kind, name);
    if (i < 0)
        return false;
    m_lines.removeAt(i);
    return true;
}

bool SavedQueryList::rename(QChar kind, const QString& oldName, const QString& newName)
{
    const int i = indexOf(kind, oldName);
    if (i < 0)
        return false;
    // Only the TAB-bounded name is swapped. The new name is used as given, without the trimming
    // that save does.
    m_lines[i].replace(
        QLatin1Char('\t') + oldName + QLatin1Char('\t'), QLatin1Char('\t') + newName + QLatin1Char('\t'));
    return true;
}

bool SavedQueryList::setDescription(QChar kind, const QString& name, const QString& description)
{
    const int i = indexOf(kind, name);
    if (i < 0)
        return false;
    QStringList f = m_lines.at(i).split(QLatin1Char('\t'));
    // A line with fewer than six fields is left as it is and reported as not changed.
    if (f.size() < 6)
        return false;
    f[4] = encodeQueryDescription(description);
    m_lines[i] = f.join(QLatin1Char('\t'));
    return true;
}

tw::Result<SavedQuerySource> readSavedQueries(const tw::store::Project& project)
{
    SavedQuerySource src;
    if (!project.isOpen())
        return tw::Status::error(QStringLiteral("No project is open."));
    if (tw::supstore::SupStore* sup = project.supStore(); sup && sup->isOpen()) {
        // A store record, even an empty one, wins over the legacy file.
        if (const std::optional<QString> text = sup->miscContent(kQueryListType)) {
            src.list = SavedQueryList::fromText(*text);
            return src;
        }
    }
    const QString qry = tw::store::Project::sideFile(project.dataFilePath(), QStringLiteral("qry"));
    QFileInfo info(qry);
    // No legacy file is no error: the result is an empty list.
    if (info.exists()) {
        if (!info.isFile())
            return tw::Status::error(Texts::tr("The saved-query file is not a regular file: %1").arg(qry));
        QFile f(qry);
        if (!f.open(QIODevice::ReadOnly))
            return tw::Status::error(Texts::tr("Cannot read %1: %2").arg(qry, f.errorString()));
        const QByteArray bytes = readQueryLines(f, qry, &src.notRead);
        QString text = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 are read again as Latin-1. A file that really holds
        // U+FFFD is read as Latin-1 too.
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(bytes);
        src.list = SavedQueryList::fromText(text);
        src.fromLegacyFile = true;
    }
    return src;
}

Status storeSavedQueries(tw::store::Project& project, const SavedQueryList& list)
{
    tw::supstore::SupStore* sup = project.supStore();
    if (!sup || !sup->isOpen())
        return tw::Status::error(
            Texts::tr("The saved queries cannot be stored: the project has no supplementary store."));
    const auto st = sup->setMiscContent(kQueryListType, list.toText());
    if (!st.ok)
        return tw::Status::error(st.error);
    return tw::Status::ok();
}

tw::Result<SavedQueryList> loadSavedQueries(tw::store::Project& project, QStringList* notRead)
{
    tw::Result<SavedQuerySource> r = readSavedQueries(project);
    if (!r)
        return r.status();
    if (notRead)
        *notRead = r->notRead;
    tw::supstore::SupStore* sup = project.supStore();
    // When the store holds no record, the list came from the legacy file or was empty. Storing it
    // then means later reads find it in the store. With no open store the list is returned but not
    // stored.
    const bool inStore = sup && sup->isOpen() && sup->miscContent(kQueryListType).has_value();
    // A list read only in part stays in the legacy file: storing it would hide the rest.
    if (!inStore && sup && sup->isOpen() && r->notRead.isEmpty()) {
        if (tw::Status st = storeSavedQueries(project, r->list); !st)
            return st;
    }
    return r->list;
}

} // namespace tw::analysis
