#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Surgical edits on RTF source: every byte the edit does not concern stays as it was.
//
//   removeBookmark("{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkend X}c}", u"X").rtf
//       -> "{\\rtf1 abc}"
//   insertBookmark("{\\rtf1 abc}", u"X", 1, 2).rtf
//       -> "{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkend X}c}"
//
// Bookmark names are written as their code-page bytes, byte for byte (0xA6 and 0x86 included):
//   encodeBookmarkName(u"A:39814&Ann%K1\u00A6")          -> "A:39814&Ann%K1\xA6"
// A name holding "{", "}" or "\" has those written as RTF's escapes \{ \} \\, and characters the
// code page lacks as \uN?, so that the name reads back unchanged:
//   encodeBookmarkName(u"A:1&Ann%K\u00A6see {x}")        -> "A:1&Ann%K\xA6see \\{x\\}"
namespace tw::rtf {

struct EditResult {
    QByteArray rtf; // the edited source (empty on error)
    int changes = 0; // tags or pictures removed / inserted
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

QByteArray encodeBookmarkName(QStringView name, int codePage = 1252);
QByteArray bookmarkStartTag(QStringView name, int codePage = 1252); // "{\*\bkmkstart " name "}"
QByteArray bookmarkEndTag(QStringView name, int codePage = 1252); // "{\*\bkmkend " name "}"

// Deletes every start and end tag of the bookmark with that name, keeping its text.
// A name that is not present is an error ("bookmark not found: ...").
EditResult removeBookmark(QByteArrayView rtf, QStringView name);

// Removes every picture group (with its shape / object / fallback wrappers).
EditResult removePictures(QByteArrayView rtf);

// Inserts a bookmark pair around the model range [start, end) of readRtf's text: the start tag
// just before the source of character start, the end tag just after the source of character end-1.
EditResult insertBookmark(QByteArrayView rtf, QStringView name, qsizetype start, qsizetype end);

} // namespace tw::rtf
