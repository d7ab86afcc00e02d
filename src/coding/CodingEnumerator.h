#pragma once

#include "coding/MarkerName.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// Enumerating the codings stored inside one document.
//
// Text documents: the stored RTF is first tested for "bkmkstart"; only then is
// it parsed, its bookmark names listed, filtered by CheckCodeListAccess and
// parsed with GetCodeInfo. Image documents: the MMInfo text of the image
// holds one area line per coding:
//
//   "123\t640\t480"                        header: image key, width, height
//   "[10,20,110,220] A:39814&Ann%KEY\u00A6"  -> rect (10,20)-(110,220), marker "A:39814&Ann%KEY\u00A6"
namespace tw::coding {

class Codebook;

// Who is reading: the rights string (position 8 shows every coder) and the coder.
struct AccessContext {
    QString rights;
    QString coder;
};

struct Coding {
    QString marker; // the stored marker name
    QString reported; // marker after GetVirtualCodes (equals marker when not grouped)
    CodeInfo info; // parsed from `reported`
    // Text documents: the coded plain text and its character range [start, end).
    QString text;
    int start = -1;
    int end = -1;
    // Image documents: the area as left, top, right, bottom.
    bool image = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct DocumentCodings {
    QList<Coding> codings;
    bool loaded = false; // the document was parsed (false: skipped by the pre-check or unreadable)
    QString error; // why a document could not be read (it then counts as uncoded)
    QStringList messages; // GetCodeinfo messages of individual markers
    qsizetype textLength = 0; // text documents: characters of the plain text (a paragraph end counts one)
    int imageWidth = 0; // image documents: from the header line
    int imageHeight = 0;
};

// The cheap pre-check on a document's stored text.
bool mayHoldCodings(QByteArrayView storedText);

// One bookmark of a loaded text document.
struct BookmarkSpan {
    QString name;
    int start = 0;
    int end = 0;
    QString text;
};

// Codings among a loaded document's bookmarks (each name once).
DocumentCodings codingsFromBookmarks(
    const QList<BookmarkSpan>& bookmarks, const AccessContext& access, const Codebook* virtualGroups = nullptr);

// Codings of an RTF text document. With a codebook given, grouped codes are
// reported under their group (GetVirtualCodes).
DocumentCodings enumerateTextCodings(
    QByteArrayView rtf, const AccessContext& access, const Codebook* virtualGroups = nullptr);

// Whether enumerateTextCodings would list a coding: the reading stops at the first bookmark
// the reader may see, and no coding is made.
bool holdsVisibleTextCoding(QByteArrayView rtf, const AccessContext& access);

// One coding of a text document as views into its decoded bookmarks (valid during a visit).
struct CodingText {
    QStringView marker;
    int start = 0;
    int end = 0;
    QStringView text;
};

// The codings enumerateTextCodings lists (without virtual groups), in the same order, each
// handed to `visit` instead of being kept: for walks that format many codings and keep none,
// no string is made per coding. Returns how many were visited; `error` says why a document
// could not be read (none are visited then).
int visitTextCodings(QByteArrayView rtf, const AccessContext& access,
    const std::function<void(const CodingText&)>& visit, QString* error);

// MMInfo lines into their marker names, last line first: a line beginning with
// "[" becomes the text after its first "] ", any other line is removed.
void GBookmarkGetList(QStringList& lines);

// MMInfo text of the image a document value names: the value's first TAB field
// is the image key, looked up through mmInfoByKey. Empty when not found.
using MmInfoLookup = std::function<QString(const QString& imageKey)>;
QString ReadAreas(const QString& documentValue, const MmInfoLookup& mmInfoByKey);

// Parses one area line; false when it is not one.
bool parseAreaLine(const QString& line, Coding& area);

// Codings of an image document from its MMInfo text.
DocumentCodings enumerateImageCodings(
    const QString& mmInfo, const AccessContext& access, const Codebook* virtualGroups = nullptr);

} // namespace tw::coding
