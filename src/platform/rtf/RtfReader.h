#pragma once

#include "platform/rtf/RtfDocument.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// RTF reader: bytes -> Document.
//
//   ReadResult r = readRtf("{\\rtf1\\ansi caf\\'e9\\par}");
//   r.ok() -> true, r.document.text -> u"café\n"
//   readRtf("hello").error -> "not an RTF document (it does not begin with {\\rtf)"
//
// Broken input (unbalanced braces, truncated hex, huge \bin lengths, very deep nesting)
// gives a best-effort model with Document::warnings; only input that is not RTF is an error.
// Group nesting deeper than kMaxGroupDepth keeps the formatting of the deepest level.
namespace tw::rtf {

inline constexpr int kMaxGroupDepth = 512;

enum class ReadMode {
    Full, // everything in Document
    TextOnly, // text, paragraphs (start/length only) and bookmarks: the fast path for retrieval
    // Bookmarks and the text inside them only, for reading codings: Document::text holds the
    // characters inside bookmarks one after the other (Bookmark::textOffset says where each
    // begins there), ReadResult::textLength the length of the whole text; no paragraphs.
    // A large document then costs memory for its coded parts only.
    BookmarkText,
};

struct ReadOptions {
    ReadMode mode = ReadMode::Full;
    QString sourceName; // put in front of error messages ("case 12, Interview: ...")
    // Called with the name of each bookmark as it begins (one call per name); true ends the
    // reading there, the document holding what was read up to that point. For questions the
    // first bookmarks answer ("does it hold a coding this reader may see?").
    std::function<bool(const QString& name)> stopAtBookmark;
};

struct ReadResult {
    Document document;
    qsizetype textLength = 0; // characters of the whole text (with BookmarkText, more than document.text holds)
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

ReadResult readRtf(QByteArrayView rtf, const ReadOptions& options = {});

// The fast path: readRtf with ReadMode::TextOnly.
ReadResult readRtfText(QByteArrayView rtf);

// True when the bytes begin (after white space) with "{\rtf".
bool looksLikeRtf(QByteArrayView bytes);

} // namespace tw::rtf
