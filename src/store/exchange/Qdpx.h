#pragma once

#include <QDate>
#include <QString>
#include <QUuid>

// What the REFI-QDA export and import share: member names, the notes that carry what the
// exchange format has no place for, GUIDs and the figures both sides report.
//
// A .qdpx is a zip of "project.qde" (QDA-XML, namespace urn:QDA-XML:project:1.0) and the
// sources under "sources/", each named by a GUID with its extension ("internal://" paths):
//
//   project.qde
//   sources/1b0c...-....txt      the plain text of a text document, UTF-8
//   sources/9f3e...-....png      the picture of an image document
//
// Text selections count Unicode code points of the plain text from 0, the end one past the
// last character: in "a\U0001F600b" the "b" is [2, 3), although it is [3, 4) in UTF-16.
namespace tw::exchange {

inline constexpr char kProjectMember[] = "project.qde";
inline constexpr char kSourcesFolder[] = "sources/";
inline constexpr char kNamespace[] = "urn:QDA-XML:project:1.0";
inline constexpr char kInternalScheme[] = "internal://";

// Names of the notes and description lines written by the export and read back by the import.
inline constexpr char kSettingsNoteName[] = "Tallyweave project settings";
inline constexpr char kCommentNoteName[] = "Comment";
inline constexpr char kDocumentVariablePrefix[] = "Document variable: ";
inline constexpr char kSegmentKeyPrefix[] = "Segment key: ";
inline constexpr char kMarkerPrefix[] = "Marker: "; // the marker without its comment, as it was read
inline constexpr char kValueLabelsHeading[] = "Value labels:";

// A GUID derived from the project and a path of names, the same on every run.
//   stableGuid("Sample", "user/Ann") -> "8a3f...-...." (lower-case, no braces)
QString stableGuid(const QString& projectName, const QString& path);

// Day numbers (days since 30 December 1899) and xsd:dateTime texts.
QString dayNumberToDateTime(int dayNumber); // 45000 -> "2023-03-15T00:00:00Z"
// The day of an xsd:dateTime or xsd:date text; false when it is neither.
bool dateTimeToDayNumber(const QString& text, int* dayNumber);

// Windows colour 0x00BBGGRR <-> "#RRGGBB" (also "#RGB" on reading; false when not a colour).
QString colourToRgb(int windowsColour);
bool rgbToColour(const QString& text, int* windowsColour);

// Counts shown after an export or an import.
struct ExchangeFigures {
    int users = 0;
    int codes = 0; // Code elements, categories included
    int textSources = 0;
    int pictureSources = 0;
    int codings = 0; // text and picture selections
    int notes = 0; // every Note
    int comments = 0; // notes that are coding comments
    int cases = 0;
    int variables = 0;
    int variableValues = 0;
    // "sources 27, codes 22, codings 384, notes 60 (41 comments), cases 12, variables 8"
    QString summary() const;
};

} // namespace tw::exchange
