#pragma once

#include "platform/dbf/DbfTable.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"
#include "store/ProjectOptions.h"
#include "store/VariableDictionary.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tw::supstore {
class SupStore;
}

namespace tw::store {

// Everything opening needs from its surroundings.
struct OpenEnvironment {
    QString tempFolder; // private temporary folder; reader archives are extracted here
    QByteArray archivePassword; // the program setting holding the reader-archive password
    QString coderName; // the current coder (titles a new supplementary store)
    // How the case table shows values (the date format derived from the user's locale).
    tw::dbf::TableContext tableContext;
    // Told the opening steps: position n is step 900 + n (1..17); not owned, may be null.
    tw::Progress* progress = nullptr;
    // Open without writing anything to the project (no stale-index removal, no label rewrite,
    // no store creation, no settings at close): the command-line tool works this way.
    bool readOnly = false;
};

struct OpenResult {
    bool ok = false;
    QString message; // the text to show when !ok
    int engineError = 0;
};

// One row of the variable grid.
struct RecordRow {
    QString name;
    QString text;
    QString hint; // the variable's description
};

// The open project: its file set, case table, variable dictionary, settings and store.
//
//   Project p;
//   OpenResult r = p.OpenTheFile("/data/Study.wpj", env);   // also .ppj, .dbf, .wpz
//   p.table()->recordCount();  p.dictionary().FormatValueAt(2, "1");
//   p.CloseThefile();                                       // writes OPTIONS to Study.wpj
class Project {
public:
    Project();
    ~Project();

    // Opens the project named by path (closing the open one first). The table is held
    // exclusively; a second opener gets "The project is currently being used by another
    // user or application!". Nothing is written to the project's files except removing a
    // stale .idx and normalising value labels.
    OpenResult OpenTheFile(const QString& path, const OpenEnvironment& env);
    // Ends a successful open once the windows are filled: clears the opening flag, step 999.
    void finishOpen();
    // Writes the per-project settings (unless writeSettings is false) and closes. The project
    // always closes; the result says whether the settings could be written (the message names
    // the file). Harmless when no project is open.
    tw::Status CloseThefile(bool writeSettings = true);
    // Re-opens the case table and re-reads the dictionary and labels.
    OpenResult ReopenDataFile();
    OpenResult FastReopenDataFile();

    bool isOpen() const { return !m_dataFilePath.isEmpty(); }
    QString dataFilePath() const { return m_dataFilePath; }
    // The project settings file (.wpj) of the data file.
    QString projectSettingsPath() const;
    QString archivePath() const { return m_archivePath; }
    // The path the project was opened from (for an archive, the extracted settings file).
    QString openedPath() const { return m_openedPath; }
    QString caption() const;

    QString rights() const { return m_rights; }
    void setRights(const QString& r) { m_rights = r; }
    bool right(int position) const; // 1-based
    bool openingFlag() const { return m_opening; }
    bool listRebuild() const { return m_listRebuild; }
    void setListRebuild(bool on) { m_listRebuild = on; }
    int progressStep() const { return m_progressStep; }
    QDateTime openingTime() const { return m_openingTime; }
    bool usesUserLogon() const { return m_userLogon; }

    tw::dbf::DbfTable* table() const { return m_table.get(); }
    VariableDictionary& dictionary() { return m_dict; }
    const VariableDictionary& dictionary() const { return m_dict; }
    ProjectOptions& options() { return m_options; }
    const ProjectOptions& options() const { return m_options; }
    FilterState& filter() { return m_filter; }
    const FilterState& filter() const { return m_filter; }
    tw::supstore::SupStore* supStore() const { return m_sup.get(); }

    // Names of the document, image and memo variables in dictionary order (the document selector).
    QStringList documentSelectorVariables() const;
    QStringList documentVariables() const;
    QStringList imageVariables() const;

    // The variable grid of a case: one row per field, shown text as the grid shows it.
    QList<RecordRow> ReadRecord(int recno);
    // Shown text of one field of a case (the variable grid's rule).
    QString cellText(int recno, int field);

    // Removes a case: its images leave the supplementary store (failures ignored per
    // variable), then the record is deleted and the table packed (numbers close up).
    tw::dbf::Error deleteCase(int recno);
    void Table1BeforeDelete(int recno);

    // Reads one value of the project settings file; empty on any failure.
    QString ReadProjectSetting(const QString& section, const QString& key) const;

    // Finds a file beside `path` with the same base name and `ext` in any letter case;
    // returns the existing path, or the path with `ext` as given when none exists.
    static QString sideFile(const QString& path, const QString& ext);

    // Removes a data file and its side files (and the .wpj unless keepSettings).
    static void DeleteDataFileSet(const QString& dataPath, bool keepSettings);

private:
    void setProgress(int step);
    OpenResult openTableAndDictionary();

    QString m_dataFilePath;
    QString m_archivePath;
    QString m_openedPath;
    QString m_rights = QStringLiteral("11111111111111111111");
    bool m_opening = false;
    bool m_listRebuild = false;
    bool m_userLogon = false;
    int m_progressStep = 0;
    QDateTime m_openingTime;
    ProjectOptions m_options;
    FilterState m_filter;
    VariableDictionary m_dict;
    std::unique_ptr<tw::dbf::DbfTable> m_table;
    std::unique_ptr<tw::supstore::SupStore> m_sup;
    OpenEnvironment m_env;
};

} // namespace tw::store
