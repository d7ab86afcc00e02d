#pragma once

#include <QString>
#include <QStringList>

// Marker names: every attribute of one coded segment packed in one string.
//
//   code ":" day "&" coder "%" key U+00A6 comment
//
//   "A:39814&Ann%0123456789ab\u00A6"        -> code "A", date of 1 Jan 2009, coder "Ann",
//                                              key "0123456789ab", comment ""
//   "A:39814&Ann%0123456789ab\u00A6x\u2020y" -> comment "x\r\ny"
//   "A:1"                                    -> code "A", key "1", no date, coder, comment
//   "A:x&B&C%K"                              -> date empty ("x" is no number), coder "B&C", key "K"
//
// In files the separator is the byte 0xA6 and a comment line break the byte 0x86;
// decoded as cp1252 they are U+00A6 and U+2020 here.
namespace tw::coding {

class Codebook;

constexpr char16_t kCommentSeparator = u'\u00A6';
constexpr char16_t kCommentLineBreak = u'\u2020';

struct CodeInfo {
    QString code;
    QString key;
    QString comment; // line breaks as CR LF
    QString coder;
    QString date; // the day number in the short date format; empty if none
    int dayNumber = 0;
    bool hasDate = false;
    // "GetCodeinfo " + the unparsed rest when the marker could not be processed
    // (a day number outside the calendar); the fields stay as far as they were filled.
    QString error;
};

// Parses a marker name, each separator taken at its first occurrence.
CodeInfo GetCodeInfo(const QString& marker);

// GetCodeInfo's parts as views of the marker (the comment with its line breaks as stored),
// for walks that format many codings and keep none.
struct MarkerParts {
    QStringView code, coder, key, comment;
    int dayNumber = 0;
    bool hasDate = false;
    QStringView badRest; // set when the day is outside the calendar
    bool bad = false;
    QString error() const; // GetCodeInfo's error: "GetCodeinfo " + the unparsed rest
};
MarkerParts splitMarker(QStringView marker);

// "Category: ...\r\nCode: ...\r\nDate: ...\r\nCoder: ..." (+ "\r\n\r\n" comment).
QString GetCodeHint(const Codebook& codebook, const QString& marker);

// Whether a name is a coding at all (holds ":" or "%").
bool isCodingName(const QString& name);

// The coder field: text between the first "&" and the first "%" after it.
QString coderField(const QString& marker);

// Removes the names the current coder may not see. Position 8 of the rights
// string at "1" shows every coder's codings; otherwise only those whose coder
// field, split at "+", names the coder (letter case ignored). Names without
// ":" and "%" are always removed.
void CheckCodeListAccess(QStringList& names, const QString& rights, const QString& coder);

// The same rule for one name at a time (made once for a walk over many names).
class CodingAccessRule {
public:
    CodingAccessRule(const QString& rights, const QString& coder);
    bool visible(const QString& name) const;

private:
    bool m_seeAll;
    QString m_wanted; // "+CODER+"
};

// 12 random characters from digits, upper- and lower-case letters.
QString MakeSegmentKey();

// code ":" day "&" coder "%" key U+00A6 (a new coding, empty comment).
QString composeMarkerName(const QString& code, int dayNumber, const QString& coder, const QString& key);

// Day number of today (local date).
int todayDayNumber();

} // namespace tw::coding
