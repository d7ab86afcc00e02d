/*
 * Owns one open project: its case table, variable dictionary, supplementary store, per-project
 * options and filter, and the paths they came from. OpenTheFile closes any previous project, finds
 * side files by base name, extracts a .wpz archive into the temp folder when given one, and reads
 * settings from the opened file and from the data file's .wpj. It then calls
 * openTableAndDictionary, which opens the table, builds the dictionary from its fields plus the
 * .STR and .VLB files, and opens the store. After a successful open the caller calls finishOpen.
 * CloseThefile logs running time, writes the options back to the .wpj and clears state; the
 * destructor runs it without writing.
 */
#include "store/Project.h"

#include "platform/text/SideFile.h"

#include "TwVersion.h"
#include "platform/ini/IniFile.h"
#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tw::store {

namespace {

// Used in place of the engine's own message whenever a table open fails with kErrorInUse, both
// here and in FastReopenDataFile.
const QString kInUseMessage = QStringLiteral("The project is currently being used by another user or application!");

// Returns whether either of at most two remove attempts succeeded; the callers in this file ignore
// the result.
bool removeFileForced(const QString& path)
{
    if (QFile::remove(path))
        return true;
    // A read-only file: give it write permission and try once more.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return QFile::remove(path);
}

} // namespace

Project::Project() = default;

// Closes without writing settings, so destroying a Project never writes the .wpj; the returned
// status is discarded.
Project::~Project()
{
    (void)CloseThefile(false);
}

// When no file matches, the path is built from completeBaseName, which keeps all but the last
// suffix: /d/Study.v2.wpj with ext "dbf" gives /d/Study.v2.dbf.
QString Project::sideFile(const QString& path, const QString& ext)
{
    // Projects made on Windows mix letter cases: find the file without regard to case.
    const QString found = tw::text::findSideFile(path, ext);
    if (!found.isEmpty())
        return found;
    const QFileInfo fi(path);
    return fi.absoluteDir().filePath(fi.completeBaseName() + QLatin1Char('.') + ext);
}

// Removal failures are ignored. Each extension goes through sideFile, so the letter case on disk
// does not matter.
void Project::DeleteDataFileSet(const QString& dataPath, bool keepSettings)
{
    if (QFileInfo::exists(dataPath))
        removeFileForced(dataPath);
    QStringList exts = { QStringLiteral("STR"), QStringLiteral("VLB"), QStringLiteral("NTX"), QStringLiteral("SET"),
        QStringLiteral("SMT"), QStringLiteral("OPT"), QStringLiteral("FPT"), QStringLiteral("IDX"),
        QStringLiteral("QRY"), QStringLiteral("NOTE") };
    if (!keepSettings)
        exts << QStringLiteral("WPJ");
    for (const QString& ext : exts) {
        const QString f = sideFile(dataPath, ext);
        if (QFileInfo::exists(f))
            removeFileForced(f);
    }
}

QString Project::projectSettingsPath() const
{
    if (m_dataFilePath.isEmpty())
        return {};
    // Gives the existing .wpj in whatever letter case it has, or, when none exists, the path
    // ending in lower-case .wpj.
    const QString found = sideFile(m_dataFilePath, QStringLiteral("wpj"));
    return found;
}

QString Project::caption() const
{
    // An archive shows only its file name; otherwise the full opened path follows the reader
    // title.
    if (!m_archivePath.isEmpty())
        return QStringLiteral("Tallyweave - ") + QFileInfo(m_archivePath).fileName();
    return QStringLiteral("Tallyweave Reader - ") + m_openedPath;
}

bool Project::right(int position) const
{
    // Position n reads character n-1. Zero, negative and too-large positions are false. Right
    // after OpenTheFile, right(4) is false because index 3 is set to '0'.
    return position >= 1 && position <= m_rights.size() && m_rights.at(position - 1) == QLatin1Char('1');
}

void Project::setProgress(int step)
{
    m_progressStep = step;
    // Only steps 901..998 reach the progress, as 1..98. Step 999 from finishOpen is only recorded,
    // because by then OpenTheFile has cleared m_env.progress.
    if (m_env.progress && step > 900 && step < 999)
        m_env.progress->update(step - 900);
}

OpenResult Project::OpenTheFile(const QString& pathIn, const OpenEnvironment& env)
{
    m_env = env;
    QString path = pathIn;
    // The steps are reported as they pass; end() is told however the open ends.
    // The progress is the caller's: it is not kept past this call.
    struct ProgressEnd {
        // Refers to the member m_env.progress itself, so on every return path the destructor calls
        // end() and nulls the member, and no pointer to the caller's object outlives this call.
        tw::Progress*& p;
        ~ProgressEnd()
        {
            if (p)
                p->end();
            p = nullptr;
        }
    } progressEnd { m_env.progress };
    // The 17 matches steps 901..917, which this call reports.
    if (env.progress)
        env.progress->start(QCoreApplication::translate("tw::store::Project", "Opening the project"), 17);
    setProgress(901);
    // Every open starts with all rights granted; index 3 is cleared below.
    m_rights = QStringLiteral("11111111111111111111");
    // m_opening is set here and is cleared only by finishOpen.
    m_opening = true;
    // The window closes the previous project itself first and reports a failed settings write.
    (void)CloseThefile();
    setProgress(902);

    // The data file and a stale case-list index of the chosen base name.
    m_dataFilePath = sideFile(path, QStringLiteral("dbf"));
    const QString idx = sideFile(path, QStringLiteral("idx"));
    // A stale index named after the chosen path is deleted unless the open is read-only. The data
    // path set just above is provisional and is resolved again once the settings file has loaded.
    if (!env.readOnly && QFileInfo::exists(idx))
        removeFileForced(idx);

    m_rights[3] = QLatin1Char('0');
    m_archivePath.clear();

    // The test looks for .WPZ anywhere in the upper-cased path, not only at its end.
    if (path.toUpper().contains(QLatin1String(".WPZ"))) {
        const QString archive = path;
        setProgress(903);
        // Clearing the data path leaves the project reading as closed (isOpen false).
        if (env.tempFolder.isEmpty()) {
            m_dataFilePath.clear();
            return { false, QStringLiteral("No temporary folder to extract \"%1\" into.").arg(archive) };
        }
        tw::zip::removeArchiveMembers(env.tempFolder);
        setProgress(904);
        const tw::zip::ExtractResult ex = tw::zip::extractArchive(archive, env.tempFolder, env.archivePassword);
        if (!ex.ok) {
            m_dataFilePath.clear();
            return { false, ex.error };
        }
        m_archivePath = archive;
        // From here on, path names the extracted settings file in the temp folder, so the settings
        // and data file are looked up there. m_archivePath keeps the archive for the caption and
        // the logon lookup.
        path = QDir(env.tempFolder).filePath(QString::fromLatin1(tw::zip::kExtractedSettingsName));
        setProgress(905);
    }
    m_openedPath = QFileInfo(path).absoluteFilePath();

    // User logon is read from the project settings file beside the data file (or the archive).
    {
        // For an archive, logon is read from the .wpj beside the archive, not from the extracted
        // copy. A non-empty COLORS/Custom decides on its own; CODERS/User Logon counts only when
        // Custom is empty. In both cases only the exact text "1" turns logon on.
        const QString logonSource = m_archivePath.isEmpty() ? sideFile(m_dataFilePath, QStringLiteral("wpj"))
                                                            : sideFile(m_archivePath, QStringLiteral("wpj"));
        tw::ini::IniFile lp(logonSource);
        const QString custom = lp.readString(QStringLiteral("COLORS"), QStringLiteral("Custom"));
        m_userLogon = custom.isEmpty()
            ? lp.readString(QStringLiteral("CODERS"), QStringLiteral("User Logon")) == QLatin1String("1")
            : custom == QLatin1String("1");
    }
    setProgress(906);
    m_listRebuild = true;
    setProgress(907);

    // S is the file opened; P the project settings file of the data file.
    tw::ini::IniFile s;
    QString iniError;
    // When a .dbf is opened directly, no settings file is loaded and S stays unloaded. Otherwise
    // the opened file itself, with its suffix found in any letter case, must load, or the open
    // fails with the loader's message.
    const bool readsSettings = !path.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
    if (readsSettings && !s.load(sideFile(path, QFileInfo(path).suffix()), &iniError)) {
        m_dataFilePath.clear();
        return { false, iniError };
    }
    // Resolved again from the current path, so for an archive the data file is the one in the temp
    // folder.
    m_dataFilePath = QFileInfo(sideFile(path, QStringLiteral("dbf"))).absoluteFilePath();
    setProgress(908);
    m_filter.read(s);
    setProgress(909);
    // P is the data file's .wpj: the custom keys come from it and the view keys from S.
    // ProjectOptions is reset first so nothing from a previous project carries over.
    tw::ini::IniFile p(projectSettingsPath());
    m_options = ProjectOptions();
    m_options.readCustomKeys(p);
    setProgress(910);
    m_options.readViewKeys(s);
    setProgress(911);
    setProgress(912);

    OpenResult r = openTableAndDictionary();
    // CloseThefile(false) also clears m_dataFilePath, so isOpen is false after a failed open.
    if (!r.ok) {
        // The opening flag stays set after a failed open.
        (void)CloseThefile(false); // writes nothing
        m_opening = true;
        return r;
    }
    setProgress(914);
    setProgress(915);
    // CloseThefile measures the running time it logs from this moment.
    m_openingTime = QDateTime::currentDateTime();
    setProgress(916);
    setProgress(917);
    return { true, {}, 0 };
}

void Project::finishOpen()
{
    m_opening = false;
    setProgress(999);
}

OpenResult Project::openTableAndDictionary()
{
    tw::dbf::Error err;
    m_table = tw::dbf::DbfTable::open(m_dataFilePath, &err);
    // Any table failure returns before the dictionary is touched: an in-use error gets the fixed
    // message, any other error the engine's message.
    if (!m_table) {
        if (err.code == tw::dbf::kErrorInUse)
            return { false, kInUseMessage, err.code };
        return { false, err.message, err.code };
    }
    // The context is set right after the open, before the dictionary reads anything through the
    // table.
    m_table->setContext(m_env.tableContext);
    QList<FieldDescriptor> fields;
    // Each table field becomes one descriptor, in table order, with its kind narrowed to quint8.
    for (const tw::dbf::FieldDescriptor& f : m_table->fields())
        fields.append({ f.name, quint8(f.kind), f.length, f.memoType });
    m_dict.reset(fields);
    const QString strError = m_dict.applyDictionaryFile(sideFile(m_dataFilePath, QStringLiteral("STR")));
    // An error from the .STR file fails the open, but the .VLB result is not checked; labels may
    // be rewritten only when the open is not read-only.
    if (!strError.isEmpty())
        return { false, strError, 0 };
    m_dict.applyValueLabelFile(sideFile(m_dataFilePath, QStringLiteral("VLB")), !m_env.readOnly);
    setProgress(913);

    // A store that cannot be opened is ignored; the project stays open without it.
    m_sup = std::make_unique<tw::supstore::SupStore>();
    // In read-only mode a store that does not exist yet is not created. Otherwise, if OpenSupDB
    // fails the project stays open without a store, and if it succeeds an OP entry is logged.
    const QString supPath = tw::supstore::storePathForDataFile(m_dataFilePath);
    if (m_env.readOnly && !QFileInfo::exists(supPath)) {
        m_sup.reset();
    } else if (!m_sup->OpenSupDB(m_dataFilePath, m_env.coderName).ok) {
        m_sup.reset();
    } else {
        m_sup->KeepLog(QStringLiteral("OP"), QString(), QString(), 0);
    }
    return { true, {}, 0 };
}

tw::Status Project::CloseThefile(bool writeSettings)
{
    // When nothing is open, returns success and changes no state.
    if (m_dataFilePath.isEmpty())
        return tw::Status::ok();
    // Running time is logged as hours, minutes and seconds: 3725 seconds gives "1h 2m 5s".
    if (m_sup && m_openingTime.isValid()) {
        const qint64 secs = m_openingTime.secsTo(QDateTime::currentDateTime());
        const QString elapsed = QStringLiteral("%1h %2m %3s").arg(secs / 3600).arg((secs % 3600) / 60).arg(secs % 60);
        m_sup->KeepLog(QStringLiteral("CL"), QStringLiteral("<B>Running time: </B>") + elapsed, QString(), 0);
    }
    // The current record is taken before the table is released, so it can be saved as Last record.
    const int current = m_table ? m_table->recNo() : 0;
    m_dict.clear();
    m_table.reset();
    tw::Status saved;
    // With a read-only open, or with writeSettings false, the .wpj is untouched and a
    // default-constructed Status is returned.
    if (writeSettings && !m_env.readOnly) {
        // Settings go to the .wpj of the data file (lower-case extension when created).
        QString wpj = sideFile(m_dataFilePath, QStringLiteral("wpj"));
        tw::ini::IniFile p(wpj);
        m_options.lastRecord = current;
        // The program version gets ".0.0" appended to make the four-part version string.
        m_options.write(p, tw::versionString() + QStringLiteral(".0.0"));
        saved = p.save();
    }
    if (m_sup)
        m_sup->CloseSUP();
    m_sup.reset();
    m_options.group.clear();
    m_options.description = QStringLiteral("Case #{CASENUM}");
    // Clearing the path makes isOpen false and turns a second close into a no-op.
    m_dataFilePath.clear();
    m_listRebuild = true;
    return saved;
}

OpenResult Project::ReopenDataFile()
{
    if (m_dataFilePath.isEmpty())
        return { false, QStringLiteral("No project is open."), 0 };
    m_table.reset();
    // Only the table, dictionary, labels and store are opened again; settings, options, filter and
    // logon stay as they are.
    OpenResult r = openTableAndDictionary();
    m_listRebuild = true;
    return r;
}

OpenResult Project::FastReopenDataFile()
{
    if (m_dataFilePath.isEmpty())
        return { false, QStringLiteral("No project is open."), 0 };
    // Only the table is reopened; the dictionary, labels and store are kept. The list is flagged
    // for rebuild even on failure, and a failure leaves m_table null while the path stays set.
    m_table.reset();
    tw::dbf::Error err;
    m_table = tw::dbf::DbfTable::open(m_dataFilePath, &err);
    m_listRebuild = true;
    if (!m_table)
        return { false, err.code == tw::dbf::kErrorInUse ? kInUseMessage : err.message, err.code };
    m_table->setContext(m_env.tableContext);
    return { true, {}, 0 };
}

QStringList Project::documentSelectorVariables() const
{
    QStringList out;
    // Both binary and text memo variables are listed, whatever their memo kind.
    for (const VariableInfo& v : m_dict.variables())
        if (v.FieldType == FtBinaryMemo || v.FieldType == FtMemo)
            out << v.Name;
    return out;
}

QStringList Project::documentVariables() const
{
    QStringList out;
    for (const VariableInfo& v : m_dict.variables())
        if (v.FieldType == FtBinaryMemo && v.memoKind == MemoKind::Document)
            out << v.Name;
    return out;
}

QStringList Project::imageVariables() const
{
    QStringList out;
    for (const VariableInfo& v : m_dict.variables())
        if (v.FieldType == FtBinaryMemo && v.memoKind == MemoKind::Image)
            out << v.Name;
    return out;
}

QString Project::cellText(int recno, int field)
{
    // With no table, a field index out of range, or a record the table rejects, the cell is empty.
    if (!m_table || field < 0 || field >= m_table->fieldCount() || !m_table->isValidRecord(recno))
        return {};
    const tw::dbf::FieldDescriptor& f = m_table->field(field);
    switch (f.kind) {
    case tw::dbf::kKindCharacter:
        return m_table->text(recno, field);
    case tw::dbf::kKindLogical: {
        const std::optional<bool> b = m_table->logical(recno, field);
        // A logical with no value shows False.
        return b.value_or(false) ? QStringLiteral("True") : QStringLiteral("False");
    }
    case tw::dbf::kKindBinaryMemo: {
        const bool empty = m_table->memoIsEmpty(recno, field);
        if (f.isImage())
            return empty ? QStringLiteral("[image]") : QStringLiteral("[IMAGE]");
        return empty ? QStringLiteral("[document]") : QStringLiteral("[DOCUMENT]");
    }
    case tw::dbf::kKindMemo:
        return m_table->memoIsEmpty(recno, field) ? QStringLiteral("[memo]") : QStringLiteral("[MEMO]");
    case tw::dbf::kKindDate:
    case tw::dbf::kKindTime:
    case tw::dbf::kKindDateTime:
        return m_table->text(recno, field);
    // Numeric kinds, and any kind not listed above, continue with the number handling below.
    default:
        break;
    }
    // Numbers: a missing value shows an empty cell.
    const std::optional<double> n = m_table->number(recno, field);
    // A value equal to either missing sentinel, as a double or rounded to an integer, gives an
    // empty cell.
    if (n && (*n == kMissingDouble || qRound64(*n) == kMissingInteger))
        return {};
    // The dictionary's formatted text is cut to 250 characters, control characters become spaces
    // and the ends are trimmed; the text "(missing)" also gives an empty cell.
    QString shown = m_dict.FormatValueAt(field, m_table->text(recno, field)).left(250);
    for (QChar& c : shown)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    shown = shown.trimmed();
    if (shown == QLatin1String("(missing)"))
        return {};
    return shown;
}

QList<RecordRow> Project::ReadRecord(int recno)
{
    QList<RecordRow> rows;
    if (!m_table)
        return rows;
    // Moves the table's current record, which CloseThefile later saves as Last record.
    m_table->goTo(recno);
    for (int i = 0; i < m_table->fieldCount(); ++i) {
        // Fields past the dictionary's count fall back to the table's field name and get an empty
        // hint.
        const QString name = i < m_dict.count() ? m_dict.at(i).Name : m_table->field(i).name;
        rows.append({ name, cellText(recno, i), i < m_dict.count() ? m_dict.at(i).Description : QString() });
    }
    return rows;
}

void Project::Table1BeforeDelete(int recno)
{
    if (!m_table || !m_sup)
        return;
    for (const QString& var : imageVariables()) {
        const int field = m_table->fieldIndex(var);
        if (field < 0)
            continue;
        // The image key is the first tab field of the image variable's value.
        const QString key = QString::fromLatin1(m_table->memo(recno, field)).section(QLatin1Char('\t'), 0, 0).trimmed();
        bool ok = false;
        const qint32 k = key.toInt(&ok);
        if (!ok)
            continue;
        // Only an image the store finds is deleted, by its MMId.
        if (const std::optional<tw::supstore::MMRecord> rec = m_sup->findImage(k))
            m_sup->deleteImage(rec->MMId);
    }
}

tw::dbf::Error Project::deleteCase(int recno)
{
    if (!m_table || !m_table->isValidRecord(recno))
        return { tw::dbf::kErrorArgument, QStringLiteral("There is no case %1.").arg(recno) };
    // The images go first, while the record's memo can still be read.
    Table1BeforeDelete(recno);
    tw::dbf::Error e = m_table->deleteRecord(recno);
    if (!e.ok())
        return e;
    // Packing closes up the case numbers, so the current record becomes the same number, or the
    // new last case: deleting case 10 of 10 goes to 9.
    e = m_table->pack();
    if (e.ok())
        m_table->goTo(std::min(recno, m_table->recordCount()));
    return e;
}

QString Project::ReadProjectSetting(const QString& section, const QString& key) const
{
    // The file is read afresh on every call, so it reflects what is on disk rather than the values
    // held in m_options.
    const QString path = projectSettingsPath();
    if (path.isEmpty())
        return {};
    tw::ini::IniFile f;
    if (!f.load(path))
        return {};
    return f.readString(section, key);
}

} // namespace tw::store
