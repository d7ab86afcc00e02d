#pragma once

#include "platform/text/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace tw::store {
class Project;
}

// The saved queries of a project: one line per query, six TAB-separated fields
//
//   "F\tWomen over 40\t46012.5\tAnn\tFirst line\x86second line\t<content>"
//    kind name        created  author description (CR LF as 0x86) content (no TAB)
//
// kept as the Content of the supplementary store's Miscdata record of type 1 (lines joined by
// CR LF), or, in projects that predate it, in the legacy text file <project>.qry.
namespace tw::analysis {

struct SavedQuery {
    QChar kind;
    QString name;
    QDateTime created; // invalid when the stored number could not be read
    QString author;
    QString description; // decoded: line breaks are CR LF again
    QString content;
};

// Default-name stem of a kind in save mode ("Filtering #"), empty for an unknown kind.
QString savedQueryStem(QChar kind);

// The creation date-time as stored: a day number with its fraction, written with `separator`.
QString encodeQueryTime(const QDateTime& when, QChar separator);
// Reads it back with either "." or "," as decimal separator.
QDateTime decodeQueryTime(const QString& text);
// Description with line breaks as the character 134 (a final line break is dropped), and back.
QString encodeQueryDescription(const QString& text);
QString decodeQueryDescription(const QString& text);

class SavedQueryList {
public:
    static SavedQueryList fromText(const QString& text);
    QString toText() const; // lines joined by CR LF
    const QStringList& lines() const { return m_lines; }

    // Queries of a kind in stored order. A line that cannot be read is skipped and named in
    // *skipped (it stays in the list and is written back unchanged).
    QList<SavedQuery> ofKind(QChar kind, QStringList* skipped = nullptr) const;
    // Each kind letter once, in order of first occurrence.
    QString kindsPresent() const;
    int countOfKind(QChar kind) const;
    bool contains(QChar kind, const QString& name) const;
    // The content of the first line of the kind and name.
    std::optional<QString> content(QChar kind, const QString& name) const;

    // Appends a query; an existing one of the same kind and name is replaced (the caller asks
    // "Name already exists! Do you want to overwrite it?" first).
    void save(QChar kind, const QString& name, const QDateTime& created, const QString& author,
        const QString& description, const QString& content, QChar decimalSeparator);
    bool remove(QChar kind, const QString& name);
    bool rename(QChar kind, const QString& oldName, const QString& newName);
    bool setDescription(QChar kind, const QString& name, const QString& description);

private:
    int indexOf(QChar kind, const QString& name) const;
    QStringList m_lines;
};

// Where the list comes from and how it was read.
struct SavedQuerySource {
    SavedQueryList list;
    bool fromLegacyFile = false; // read from <project>.qry (not yet in the store)
    // What of the legacy file was not read (a line or a total past the limits), one message each.
    QStringList notRead;
};

// Reads the project's saved queries without writing anything.
tw::Result<SavedQuerySource> readSavedQueries(const tw::store::Project& project);
// Reads them and, when they came from the legacy file (or there were none), stores them in the
// supplementary store at once, unless part of the file was not read (said in *notRead).
tw::Result<SavedQueryList> loadSavedQueries(tw::store::Project& project, QStringList* notRead = nullptr);
// Stores the list into the supplementary store.
tw::Status storeSavedQueries(tw::store::Project& project, const SavedQueryList& list);

} // namespace tw::analysis
