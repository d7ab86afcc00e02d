#pragma once

#include "platform/text/Progress.h"

#include <QString>

#include <vector>

namespace tw::store {
class Project;
}

// "Find..." across cases: a text is looked for in the shown document, then in the same
// variable of the following (or preceding) cases until one holds it.
//
//   expandFindText("a^tb^pc")                   -> "a\tb\nc"   (tab, paragraph end)
//   findText("one two one", "one", 1, {})       -> 8
//   findText("one two one", "one", 8, {.up = true}) -> 0      (a match ending at or before 8)
//   findText("bone one", "one", 0, {.wholeWord = true}) -> 5
//
//   FindHit h = findInCases(project, cases, 3, "INTERVIEW", options, progress);
//   h.found() -> h.caseNumber, h.start, h.length;  otherwise h.lastVisited is the last case read
//
// Documents are the model text of the RTF reader (a paragraph end is "\n"); plain memo
// variables are their decoded text; image variables hold no text.
namespace tw::coding {

struct FindOptions {
    bool wholeWord = false;
    bool matchCase = false;
    bool up = false; // direction: towards the beginning
};

// "^t" becomes a tab and "^p" a line feed (the model's paragraph end).
QString expandFindText(const QString& text);

// Position of the next match of `what` in `text`: searching down, the first match beginning at
// or after `from`; searching up, the last match ending at or before `from`. -1 when none.
qsizetype findText(const QString& text, const QString& what, qsizetype from, const FindOptions& options);

// The searchable text of a variable of a case; empty for images and unreadable documents.
QString documentTextOf(const tw::store::Project& project, int caseNumber, const QString& variable);

struct FindHit {
    int caseNumber = 0; // the case holding the match, 0 when none was found
    qsizetype start = -1;
    qsizetype length = 0;
    int lastVisited = 0; // the last case searched (0: none followed in that direction)
    bool stopped = false; // the progress asked to stop
    bool found() const { return caseNumber > 0; }
};

// Searches the cases after (down) or before (up) cases[fromIndex], in list order, each from
// its beginning (down) or its end (up). The case table's current record is not moved.
FindHit findInCases(const tw::store::Project& project, const std::vector<int>& cases, int fromIndex,
    const QString& variable, const QString& what, const FindOptions& options, tw::Progress& progress);

} // namespace tw::coding
