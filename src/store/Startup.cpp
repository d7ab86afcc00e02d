/*
 * Performs start-up housekeeping for the program's folders. It creates the user and common
 * folders, seeds the user's settings file from the program folder, moves a codebook file into the
 * user folder, unpacks sample archives without overwriting existing files, and deletes marker and
 * leftover language files. Each path lookup goes through findCaseBlind, which matches every path
 * component in any letter case. Problems are gathered as texts for the caller, and the
 * command-line and version helpers are pure string work.
 */
#include "store/Startup.h"

#include "TwVersion.h"
#include "platform/zip/ReaderArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tw::store {

namespace {

const QString kProgram = QString::fromLatin1(kProgramName);

// Finds folder/relative with every component matched without regard to letter case
// (sample archives and settings come from Windows installs). Empty when there is none.
QString findCaseBlind(const QString& folder, const QString& relative)
{
    QString current = folder;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Each component is tried as spelled first, and only then looked up among the folder's
    // entries, hidden ones included; e.g. "Resources/TWV Data.ZIP" can resolve to
    // ".../resources/twv data.zip". One unmatched component makes the whole result empty.
    for (int i = 0; i < parts.size(); ++i) {
        const QString exact = current + QLatin1Char('/') + parts.at(i);
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString found;
        for (const QString& e : entries) {
            if (e.compare(parts.at(i), Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        current += QLatin1Char('/') + found;
    }
    return current;
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Copies source over target (replacing it); true on success.
bool copyOver(const QString& source, const QString& target)
{
    // The owner write bit is added so a read-only target can still be removed. The removal is
    // needed because QFile::copy does not overwrite an existing file.
    if (QFileInfo::exists(target)) {
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        if (!QFile::remove(target))
            return false;
    }
    return QFile::copy(source, target);
}

// "TWV3.CDM" found in folder is copied over the user folder's "Tallyweave.CDM" and removed.
void moveCdm(const QString& folder, const QString& userFolder, QStringList& problems)
{
    if (folder.isEmpty())
        return;
    const QString cdm = findCaseBlind(folder, QStringLiteral("TWV3.CDM"));
    if (!isFile(cdm))
        return;
    const QString target = userFolder + QLatin1Char('/') + kProgram + QStringLiteral(".CDM");
    // The source is deleted only after a successful copy; a failed copy keeps it and records a
    // problem.
    if (!copyOver(cdm, target)) {
        problems << QStringLiteral("Cannot copy %1 to %2")
                        .arg(QDir::toNativeSeparators(cdm), QDir::toNativeSeparators(target));
        return;
    }
    if (!QFile::remove(cdm))
        problems << QStringLiteral("Cannot delete %1").arg(QDir::toNativeSeparators(cdm));
}

void removeIfPresent(const QString& path)
{
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace

FolderSetup prepareFolders(const AppFolders& folders, const QString& desktopFolder)
{
    FolderSetup out;
    removeIfPresent(folders.program + QStringLiteral("/Tallyweave.FR"));
    QDir().mkpath(folders.user);
    QDir().mkpath(folders.common);
    // Only the user folder is checked; without it nothing can be seeded, so setup stops with this
    // one problem.
    if (!QFileInfo(folders.user).isDir()) {
        out.problems << QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folders.user));
        return out;
    }
    const QString settings = folders.programSettingsFile();
    // An existing user settings file is never replaced. firstRun is set only when the seed copy
    // succeeds, and a program folder with no settings file counts as no problem.
    if (!QFileInfo::exists(settings)) {
        const QString source = findCaseBlind(folders.program, QFileInfo(settings).fileName());
        if (isFile(source)) {
            if (QFile::copy(source, settings)) {
                // The program folder may be read-only; the user's copy must be writable.
                QFile::setPermissions(settings, QFile::permissions(settings) | QFileDevice::WriteOwner);
                out.firstRun = true;
            } else {
                out.problems << QStringLiteral("Cannot copy %1 to %2")
                                    .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(settings));
            }
        }
    }
    moveCdm(folders.program, folders.user, out.problems);
    // The desktop is handled after the program folder, so when both hold the file, the desktop's
    // copy is the one left in the user folder.
    moveCdm(desktopFolder, folders.user, out.problems);
    return out;
}

void deleteStaleLanguageFiles(const AppFolders& folders)
{
    const QStringList names = { QStringLiteral("Tallyweave3.FR"), kProgram + QStringLiteral(".FR"),
        QStringLiteral("Tallyweave3.ESN"), kProgram + QStringLiteral(".ESN") };
    for (const QString& folder : { folders.program, folders.common }) {
        // An empty folder is skipped, since it would turn each name into a path at the file system
        // root.
        if (folder.isEmpty())
            continue;
        for (const QString& n : names)
            removeIfPresent(folder + QLatin1Char('/') + n);
    }
}

QString extractWithoutOverwriting(const QString& archivePath, const QString& targetFolder, const QString& stagingParent,
    const QByteArray& password, QStringList* written, QStringList* kept)
{
    QDir().mkpath(stagingParent);
    // The archive is unpacked into a temporary folder that QTemporaryDir removes when it goes out
    // of scope, along with any files not moved on.
    QTemporaryDir staging(stagingParent + QStringLiteral("/sample-XXXXXX"));
    if (!staging.isValid())
        return QStringLiteral("Cannot create a temporary folder in %1").arg(QDir::toNativeSeparators(stagingParent));
    const tw::zip::ExtractResult r = tw::zip::extractArchive(archivePath, staging.path(), password);
    if (!r.ok)
        return r.error;
    if (!QDir().mkpath(targetFolder))
        return QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(targetFolder));
    QStringList failed;
    for (const QString& rel : r.files) {
        const QString from = staging.path() + QLatin1Char('/') + rel;
        if (!QFileInfo(from).isFile())
            continue; // folder entries
        // A file already present in the target, in any letter case, is kept as it is and listed in
        // kept.
        if (!findCaseBlind(targetFolder, rel).isEmpty()) {
            if (kept)
                *kept << rel;
            continue;
        }
        const QString to = targetFolder + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (QFile::rename(from, to)) {
            if (written)
                *written << rel;
        } else {
            // Failures do not stop the loop; every failed file is named in one message once the
            // rest have been moved.
            failed << rel;
        }
    }
    if (!failed.isEmpty())
        return QStringLiteral("%1: cannot write %2 into %3")
            .arg(QDir::toNativeSeparators(archivePath), failed.join(QStringLiteral(", ")),
                QDir::toNativeSeparators(targetFolder));
    return {};
}

SampleDataResult extractSampleData(
    const AppFolders& folders, bool firstRun, bool showMessages, const QByteArray& password)
{
    SampleDataResult out;
    QDir().mkpath(folders.projects);
    const bool settingsMissing = !QFileInfo::exists(folders.programSettingsFile());
    // The sample archive is unpacked only when the user's settings file is missing or on a first
    // run. Both archives go to the projects folder and share the written and kept lists.
    if (settingsMissing || firstRun) {
        const QString zip = findCaseBlind(folders.program, QStringLiteral("Resources/TWV Data.ZIP"));
        if (isFile(zip)) {
            const QString e = extractWithoutOverwriting(
                zip, folders.projects, folders.temporary, password, &out.written, &out.kept);
            if (!e.isEmpty())
                out.errors << e;
            else if (showMessages)
                out.messages << QStringLiteral("Tallyweave data extracted");
        }
    }
    const QString lexiSource = findCaseBlind(folders.program, QStringLiteral("Lexitally.ini"));
    if (isFile(lexiSource)) {
        const QString lexiTarget = folders.user + QStringLiteral("/Lexitally.ini");
        // The Lexitally archive is unpacked under the same condition as the ini copy, even when
        // that copy failed.
        if (!QFileInfo::exists(lexiTarget) || firstRun) {
            if (!copyOver(lexiSource, lexiTarget))
                out.errors << QStringLiteral("Cannot copy %1 to %2")
                                  .arg(QDir::toNativeSeparators(lexiSource), QDir::toNativeSeparators(lexiTarget));
            const QString zip = findCaseBlind(folders.program, QStringLiteral("Resources/Lexitally Data.ZIP"));
            if (isFile(zip)) {
                const QString e = extractWithoutOverwriting(
                    zip, folders.projects, folders.temporary, password, &out.written, &out.kept);
                if (!e.isEmpty())
                    out.errors << e;
                else if (showMessages)
                    out.messages << QStringLiteral("Lexitally data extracted");
            }
        }
    }
    return out;
}

int pickLanguage(int settingLanguage, const QString& commonFolder)
{
    int lang = settingLanguage;
    // A setting other than French or Spanish falls back to English. Marker files then override it
    // and are deleted so they apply once; Spanish is checked last, so it wins when both markers
    // exist.
    if (lang != kLangFrench && lang != kLangSpanish)
        lang = kLangEnglish;
    const QString fr = findCaseBlind(commonFolder, QStringLiteral("Language.fr"));
    if (isFile(fr)) {
        lang = kLangFrench;
        QFile::remove(fr);
    }
    const QString es = findCaseBlind(commonFolder, QStringLiteral("Language.es"));
    if (isFile(es)) {
        lang = kLangSpanish;
        QFile::remove(es);
    }
    return lang;
}

bool isDataSwitch(const QStringList& arguments)
{
    // arguments.at(0) is the program, so the switch is the first real argument, "/D" in any letter
    // case.
    return arguments.size() > 1 && arguments.at(1).compare(QStringLiteral("/D"), Qt::CaseInsensitive) == 0;
}

QString commandLineProject(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty() || isDataSwitch(arguments))
        return {};
    // A relative path is resolved against the current directory.
    return QFileInfo(arguments.at(1)).absoluteFilePath();
}

QString fileVersion()
{
    QString v = tw::versionString();
    while (v.count(QLatin1Char('.')) < 3)
        v += QStringLiteral(".0");
    return v;
}

QString versionLabel(const QString& version)
{
    QString v = version;
    int dot = -1;
    for (int n = 0; n < 3; ++n) {
        dot = v.indexOf(QLatin1Char('.'), dot + 1);
        if (dot < 0)
            break;
    }
    if (dot >= 0)
        v.remove(dot, 3);
    for (int n = 0; n < 2; ++n)
        if (v.endsWith(QStringLiteral(".0")))
            v.chop(2);
    return QStringLiteral("Reader v") + v;
}

QString modelsFolder(const AppFolders& folders)
{
    const QString models = folders.projects + QStringLiteral("/Models");
    // Otherwise it falls back to the program folder's "models" without checking that it exists.
    if (QFileInfo(models).isDir())
        return models;
    return folders.program + QStringLiteral("/models");
}

} // namespace tw::store
