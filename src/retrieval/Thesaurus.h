#pragma once

#include "platform/text/Result.h"

#include <QString>
#include <QStringList>

// The thesaurus: named word categories, one line per category, "NAME" TAB "ENTRY|ENTRY|".
//
//   "WAR\tbattle|conflict|war|"      category WAR with three entries
//   ExpandReference("@WAR")          -> " ( battle OR conflict OR war ) "
//   ExpandReference("@war")          -> error "Thesaurus entry war not found!"  (names match exactly)
//   content "LOVE|not|"              -> " ( LOVE OR 'not' ) "  (operator words are quoted)
//   normaliseContent("war  Peace war peace") -> "Peace|war|"  (sorted, first spelling kept)
//
// Kept in "TALLYWEAVE.THS" in the user folder (lines end with CR LF). A file that cannot be
// read as a thesaurus is reported and left alone: it is written again only after an edit.
namespace tw::retrieval {

inline constexpr char kThesaurusFileName[] = "TALLYWEAVE.THS";

class Thesaurus {
public:
    // Reads the user folder's file; when absent, the program folder's copy is read and
    // written to the user folder. Absent in both: an empty thesaurus. A damaged file gives
    // the message to show; the readable lines are kept and the file is not overwritten until
    // the thesaurus is edited.
    tw::Status LoadThesaurus(const QString& userFolder, const QString& programFolder);
    // Reads one file (twv --thesaurus). Same rules, nothing copied.
    tw::Status loadFile(const QString& path);
    // Writes the user folder's file (atomically). Skipped for a damaged file not edited since.
    tw::Status SaveThesaurus(const QString& userFolder) const;
    tw::Status saveFile(const QString& path) const;

    int FindThesaurusCategory(const QString& name) const;
    tw::Result<QString> ExpandReference(const QString& reference) const;

    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    QString name(int index) const;
    QString content(int index) const;
    QStringList entries(int index) const;
    QStringList sortedNames() const;

    // Editing (each marks the thesaurus edited).
    void append(const QString& name, const QString& content);
    void replace(int index, const QString& name, const QString& content);
    void remove(int index);
    void clear();
    bool edited() const { return m_edited; }
    bool damaged() const { return m_damaged; }

    // The content box's text as stored: words sorted ignoring case, duplicates (ignoring
    // case) dropped, each followed by "|".
    static QString normaliseContent(const QString& typed);
    // Characters refused in a name (" ,;|") and in the content box ("(),@").
    static bool nameCharAllowed(QChar c);
    static bool contentCharAllowed(QChar c);

private:
    QStringList m_lines;
    bool m_edited = false;
    bool m_damaged = false;
};

// Inserting a reference into the expression box: the selection [caret, caret + length) is
// replaced by " @NAME ", double spaces become single (one pass), the text is trimmed and the
// caret goes just after the first space behind the reference (the end when there is none).
//   insertReference("war peace", 4, 0, "LOVE") -> {"war @LOVE peace", 10}
struct InsertedReference {
    QString text;
    int caret = 0;
};
InsertedReference insertReference(const QString& expression, int caret, int selectionLength, const QString& name);

} // namespace tw::retrieval
