#pragma once

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The project's codebook: a tree of categories and codes read from the raw
// "[CODES]" lines of the project settings file.
//
// Line forms (fields separated by TAB, a byte 0x86 / U+2020 is a line break):
//
//   "Politics"                          -> root category "Politics", state 0
//   "\tParties\t6"                      -> category at depth 1, state 6 (virtual group)
//   "\\Left\tdesc\tx1\tx2\t255\tF\tL"   -> code "Left" under the current item's
//                                          ancestor at depth 0, red, plain, shortcut "L"
//   "\\\\Right\t\t\t\t65280\tT"         -> code at depth 2, green, hidden (state 4)
//
// Items are kept in tree pre-order; an item's index in items() is its absolute index.
namespace tw::ini {
class IniFile;
}

namespace tw::coding {

// State values of a codebook item.
enum ItemState : int {
    StateCategory = 0,
    StateCode = 2,
    StateGroupedCode = 3,
    StateHiddenCode = 4,
    StateVirtualGroup = 6,
};

constexpr int kDefaultCodeColour = 255; // pure red (0x00BBGGRR)

struct CodebookItem {
    QString name;
    int state = StateCategory;
    bool checked = false; // working flag behind hiding and virtual grouping
    QString description; // codes only; line breaks as CR LF
    QString extraText1;
    QString extraText2;
    QString shortcut; // codes only
    int colour = kDefaultCodeColour;
    int parent = -1; // absolute index of the parent, -1 at the root
    QList<int> children; // absolute indexes, in order
    int depth = 0; // root = 0

    bool isCode() const { return state == StateCode || state == StateGroupedCode || state == StateHiddenCode; }
    bool isCategory() const { return state == StateCategory || state == StateVirtualGroup; }
};

// One coder colour entry of the "COLORS" section (already unscrambled).
struct CoderColour {
    QString coder;
    int colour = 0;
};

enum class ColourMode { ByCode, ByCoder };

class Codebook {
public:
    // --- Loading -----------------------------------------------------------
    // Replaces the codebook with the "[CODES]" section found in these lines
    // (the whole settings file, one entry per line). No section: empty codebook.
    void loadFromLines(const QStringList& lines);
    // Replaces the codebook with these lines of the section itself.
    void loadSectionLines(const QStringList& sectionLines);
    // Replaces the codebook with the section of the project settings file named
    // after projectFile (any extension; the .wpj beside it, letter case ignored).
    // A missing file or section gives an empty codebook. Rebuilds the derived lists.
    void LoadCode(const QString& projectFile);
    void LoadCode(const tw::ini::IniFile& settings);
    // This edition never writes the codebook.
    void SaveCode() { }
    void clear();

    // --- Items ---------------------------------------------------------------
    const QList<CodebookItem>& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const CodebookItem& item(int index) const { return m_items.at(index); }
    // Absolute index of the item with that name (letter case ignored), -1 if none.
    int indexOf(const QString& name) const;
    // Indexes of the items under an item, in tree order (not the item itself).
    QList<int> itemsUnder(int index) const;
    // Names of the codes at or under an item, in tree order.
    QStringList codesUnder(int index) const;
    // Names of every code in tree order.
    QStringList codeNames() const;
    int categoryCount() const;
    int codeCount() const;

    // --- States --------------------------------------------------------------
    void UpdateItemState(int index, bool hide);
    bool HasNoGroupAncestor(int index) const;
    // "Hide Code Marks" on an item; rebuilds the hidden-code list and group map.
    void hideCodeMarks(int index);
    // "Virtual Grouping" on a category; rebuilds the hidden-code list and group map.
    void virtualGrouping(int index);
    // For the menu check mark: a category's flag is recomputed as "some item
    // under it is checked" and stored; a code's flag is returned as is.
    bool refreshCheckFlag(int index);

    // --- Colour table ------------------------------------------------------------
    void setColourMode(ColourMode mode) { m_colourMode = mode; }
    ColourMode colourMode() const { return m_colourMode; }
    void setCoderColours(const QList<CoderColour>& entries) { m_coderColours = entries; }
    const QList<CoderColour>& coderColours() const { return m_coderColours; }
    // Rebuilds the colour table in the current mode.
    void GetColorList();
    // Colour of a code (by code) or of a coder (by coder); 255 when not in the table.
    int colourOf(const QString& name) const;
    bool hasColour(const QString& name) const;

    // --- Hidden codes and virtual groups ------------------------------------
    void GetInvisibleList();
    // Sorted names of the hidden codes.
    QStringList hiddenCodes() const;
    bool isHidden(const QString& code) const;
    // One "code<TAB>group" pair per grouped code, in tree order.
    QStringList groupMap() const { return m_groupMap; }
    // Rewrites "code:" prefixes of grouped codes into "group:" (Part of coding frequency
    // and retrieval). Strings not beginning with a grouped code's "name:" are left alone.
    void GetVirtualCodes(QStringList& list) const;

    // --- Lookups -------------------------------------------------------------
    // Path of the code's parent, names from the root joined by "\"; empty if not found.
    QString FindCategory(const QString& code) const;
    // First code in tree order whose shortcut is that one character; empty if none.
    QString ShortCutToCodeName(QChar key) const;
    // "Retrieve segments...": "[name]" for a code, "[a;b;...]" of the codes under a
    // category. At most two characters means there is nothing to retrieve.
    QString retrieveSegmentsText(int index) const;
    // Coding-bar drop-down: a category stands for the first code at or after it in
    // tree order (empty if none); a path keeps only the part after the last "\".
    QString codingBarText(const QString& chosen) const;

private:
    bool isUnder(int index, int ancestor) const;

    QList<CodebookItem> m_items;
    ColourMode m_colourMode = ColourMode::ByCode;
    QList<CoderColour> m_coderColours;
    QMap<QString, int> m_colourTable; // upper-cased name -> colour
    QMap<QString, QString> m_hidden; // upper-cased name -> name
    QStringList m_groupMap;
};

// --- Check-list text -------------------------------------------------------
//   joinCheckList({"A","B"}) -> "[A;B]"     splitCheckList("[A;B]") -> {"A","B"}
//   splitCheckList("[]") -> {}              splitCheckList("x") -> {}
QString joinCheckList(const QStringList& names);
QStringList splitCheckList(const QString& text);

// --- Coder colours from the "COLORS" section ------------------------------
// One unscrambled "Color #i" value: "/"-separated, field 1 the coder, field 4
// the colour (0 when not a whole number).
CoderColour parseCoderColour(const QString& unscrambled);
constexpr int kMaxCoderColours = 4096;
// Reads the count ("Foreground") and, only when it exceeds 1, entries 1..count
// through scrambledValue(i) (the stored "Color #i" text) and unscramble.
// At most kMaxCoderColours entries are read.
QList<CoderColour> readCoderColours(int count, const std::function<QString(int)>& scrambledValue,
    const std::function<QString(const QString&)>& unscramble);

// The coder colours of a project settings file ("COLORS": "Foreground", "Color #i").
QList<CoderColour> readCoderColours(const tw::ini::IniFile& settings);

} // namespace tw::coding
