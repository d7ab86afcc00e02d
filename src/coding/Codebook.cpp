/*
 * Builds the codebook tree from the raw lines of a settings section and keeps the tables derived
 * from it. Loading parses each line into a node list in file order and resolves nesting from
 * leading TABs (categories) or backslashes (codes). It then renumbers the nodes into pre-order in
 * m_items, so an item's descendants are the contiguous run right after it, which itemsUnder and
 * the state toggles depend on. The colour table is rebuilt on each load, and setColourMode or
 * setCoderColours take effect only when GetColorList runs again. The hidden-code map and group map
 * are rebuilt on each load and after each hide or grouping toggle. The free functions handle
 * check-list text and read coder colours from the COLORS section.
 */
#include "coding/Codebook.h"

#include "platform/text/SideFile.h"

#include "platform/ini/IniFile.h"
#include "platform/ini/UnscrambleText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <tuple>
#include <vector>

namespace tw::coding {

namespace {

const QChar kTab = u'\t';
const QChar kBackslash = u'\\';

// A stored line break inside a one-line text.
QString restoreLineBreaks(QString text)
{
    text.replace(QChar(u'\u2020'), QStringLiteral("\r\n"));
    return text;
}

// Field n (1-based) of a TAB-separated line; empty when missing.
QString field(const QStringList& fields, int n)
{
    return (n >= 1 && n <= fields.size()) ? fields.at(n - 1) : QString();
}

// The name a line is compared by: leading TABs and backslashes removed, cut at
// the next TAB, upper-cased.
QString comparisonName(const QString& line)
{
    // Leading TABs and backslashes are skipped together, so "\t\\X" and "\\X" both give the key
    // "X"; a category and a code of the same name therefore collide in byName.
    int i = 0;
    while (i < line.size() && (line.at(i) == kTab || line.at(i) == kBackslash))
        ++i;
    int end = line.indexOf(kTab, i);
    if (end < 0)
        end = line.size();
    return restoreLineBreaks(line.mid(i, end - i)).toUpper();
}

bool parseDecimal(const QString& text, int& value)
{
    bool ok = false;
    // On failure `value` keeps its caller's default, which the callers rely on: the colour stays
    // 255 and the state stays StateCategory.
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// Loading builds nodes in file order; they are renumbered into tree order afterwards.
struct Node {
    // parent and children hold indexes into the file-order node vector, not absolute item indexes;
    // those only exist after the pre-order renumbering.
    CodebookItem item;
    int parent = -1;
    QList<int> children;
    bool code = false;
};

} // namespace

void Codebook::clear()
{
    m_items.clear();
    m_colourTable.clear();
    m_hidden.clear();
    m_groupMap.clear();
}

void Codebook::loadFromLines(const QStringList& lines)
{
    QStringList section;
    bool inside = false;
    // Lines before a "[CODES]" header are ignored; after it, the first line starting with "[" ends
    // the section. With no header the section is empty and the codebook is cleared.
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!inside) {
            inside = line.compare(QLatin1String("[CODES]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (line.startsWith(u'['))
            break;
        section.append(line);
    }
    loadSectionLines(section);
}

void Codebook::loadSectionLines(const QStringList& lines)
{
    clear();
    std::vector<Node> nodes;
    // Holds every item added so far, categories and codes alike. A later line with a name already
    // present either moves the cursor (a category) or is dropped (a code), so names stay unique
    // regardless of letter case.
    QHash<QString, int> byName; // upper-cased name -> node
    int current = -1;
    auto depthOf = [&](int n) {
        int d = 0;
        // Depth is counted up the parent chain each time it is asked for, which gives the tree
        // depth rather than the indent written in the file.
        for (int p = nodes[n].parent; p >= 0; p = nodes[p].parent)
            ++d;
        return d;
    };
    auto addNode = [&](int parent, Node node) {
        node.parent = parent;
        nodes.push_back(std::move(node));
        const int id = int(nodes.size()) - 1;
        if (parent >= 0)
            nodes[parent].children.append(id);
        byName.insert(nodes[id].item.name.toUpper(), id);
        return id;
    };

    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'['))
            break;
        const QString key = comparisonName(line);
        if (key.isEmpty())
            continue; // nothing to name an item by

        if (line.at(0) != kBackslash) {
            // Category line.
            if (auto it = byName.constFind(key); it != byName.constEnd()) {
                // A repeated category name adds nothing; it only makes that existing category the
                // cursor for the lines that follow.
                current = it.value();
                continue;
            }
            int c = 0;
            while (c < line.size() && line.at(c) == kTab)
                ++c;
            const QStringList fields = line.split(kTab);
            Node node;
            node.item.name = restoreLineBreaks(field(fields, c + 1));
            int parent = -1;
            if (c > 0 && current >= 0) {
                // The new category goes under the nearest item on the cursor's chain whose depth
                // is below its TAB count. With the cursor at depth 2 and c = 1, the walk climbs to
                // the depth-0 ancestor. An indent deeper than cursor depth + 1 still yields a
                // direct child.
                while (current >= 0 && depthOf(current) >= c)
                    current = nodes[current].parent;
                parent = current;
            }
            int state = StateCategory;
            const QString stateText = field(fields, c + 2);
            // An empty state field means a plain category. A non-numeric one also falls back to
            // category. A number is stored as read, and only 6 sets the checked flag.
            bool readable = stateText.trimmed().isEmpty() || parseDecimal(stateText, state);
            node.item.state = readable ? state : StateCategory;
            node.item.checked = readable && state == StateVirtualGroup;
            current = addNode(parent, std::move(node));
        } else {
            // Code line.
            if (byName.contains(key))
                continue;
            if (current < 0)
                continue; // codes are never at the root
            int b = 0;
            while (b < line.size() && line.at(b) == kBackslash)
                ++b;
            const QStringList fields = line.mid(b).split(kTab);
            // A code with b backslashes hangs under the nearest chain item of depth below b, so
            // "\\Left" goes under the depth-0 ancestor of the cursor. The line starts with a
            // backslash, so b is at least 1 and the walk stops at a root at the latest. Codes
            // never become the cursor.
            while (current >= 0 && depthOf(current) >= b)
                current = nodes[current].parent;
            if (current < 0)
                continue;
            Node node;
            node.code = true;
            CodebookItem& it = node.item;
            it.name = restoreLineBreaks(field(fields, 1));
            it.description = restoreLineBreaks(field(fields, 2));
            it.extraText1 = restoreLineBreaks(field(fields, 3));
            it.extraText2 = restoreLineBreaks(field(fields, 4));
            int colour = kDefaultCodeColour;
            it.colour = parseDecimal(field(fields, 5), colour) ? colour : kDefaultCodeColour;
            it.shortcut = field(fields, 7);
            const QString stateText = field(fields, 6);
            int state = StateCode;
            bool readable = true;
            // "T" means hidden and "F" means plain. Any other text must be a whole number; the
            // empty field common on short lines fails here and leaves a plain code.
            if (stateText == QLatin1String("T"))
                state = StateHiddenCode;
            else if (stateText == QLatin1String("F"))
                state = StateCode;
            else
                readable = parseDecimal(stateText, state);
            if (!readable) {
                // Kept as a plain code: an unreadable state must not turn it into a category.
                it.state = StateCode;
                it.checked = false;
            } else {
                // Every readable state above 2 counts as checked. 4 gives a hidden code, and any
                // other value above 2 (for example 6) gives a grouped code, state 3.
                it.checked = state > StateCode;
                const bool hide = state == StateHiddenCode;
                it.state = it.checked ? (hide ? StateHiddenCode : StateGroupedCode) : StateCode;
            }
            addNode(current, std::move(node));
        }
    }

    // Renumber into tree pre-order.
    // Iterative walk: the depth comes from the file, so no recursion.
    std::vector<std::tuple<int, int, int>> stack;
    // Roots are pushed last-first and children likewise, so the stack pops them in file order.
    // Each parent receives its absolute index before its children are appended, which keeps the
    // parentIndex values valid.
    for (int n = int(nodes.size()) - 1; n >= 0; --n)
        if (nodes[n].parent < 0)
            stack.emplace_back(n, -1, 0);
    while (!stack.empty()) {
        auto [n, parentIndex, depth] = stack.back();
        stack.pop_back();
        CodebookItem item = nodes[n].item;
        item.parent = parentIndex;
        item.depth = depth;
        item.children.clear();
        const int index = int(m_items.size());
        m_items.append(item);
        if (parentIndex >= 0)
            m_items[parentIndex].children.append(index);
        const QList<int>& kids = nodes[n].children;
        for (int k = int(kids.size()) - 1; k >= 0; --k)
            stack.emplace_back(kids[k], index, depth + 1);
    }
    // The derived tables are keyed on names from m_items and must be rebuilt after every reload.
    GetColorList();
    GetInvisibleList();
}

void Codebook::LoadCode(const QString& projectFile)
{
    const QString path = tw::text::findSideFile(projectFile, QStringLiteral("wpj"));
    if (path.isEmpty()) {
        // A missing settings file still clears and rebuilds. Coder colours and colour mode are not
        // touched by clear(), so a by-coder table survives as before.
        loadSectionLines({});
        return;
    }
    LoadCode(tw::ini::IniFile(path));
}

void Codebook::LoadCode(const tw::ini::IniFile& settings)
{
    loadSectionLines(settings.sectionLines(u"CODES"));
}

int Codebook::indexOf(const QString& name) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Codebook::isUnder(int index, int ancestor) const
{
    for (int p = m_items[index].parent; p >= 0; p = m_items[p].parent)
        if (p == ancestor)
            return true;
    return false;
}

QList<int> Codebook::itemsUnder(int index) const
{
    QList<int> out;
    if (index < 0 || index >= m_items.size())
        return out;
    // This relies on pre-order: the descendants are exactly the following items with greater
    // depth. For Politics(0), Parties(1), Left(2), Econ(0), itemsUnder(0) is {1, 2}.
    for (int i = index + 1; i < m_items.size() && m_items[i].depth > m_items[index].depth; ++i)
        out.append(i);
    return out;
}

QStringList Codebook::codesUnder(int index) const
{
    QStringList out;
    if (index < 0 || index >= m_items.size())
        return out;
    if (m_items[index].isCode())
        out.append(m_items[index].name);
    for (int i : itemsUnder(index))
        if (m_items[i].isCode())
            out.append(m_items[i].name);
    return out;
}

QStringList Codebook::codeNames() const
{
    QStringList out;
    for (const CodebookItem& it : m_items)
        if (it.isCode())
            out.append(it.name);
    return out;
}

int Codebook::categoryCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const CodebookItem& i) { return i.isCategory(); }));
}

int Codebook::codeCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const CodebookItem& i) { return i.isCode(); }));
}

bool Codebook::HasNoGroupAncestor(int index) const
{
    if (index < 0 || index >= m_items.size())
        return true;
    // Only a category's ancestors are checked; a code, or an index out of range, reports no group
    // ancestor.
    if (m_items[index].isCode())
        return true;
    for (int p = m_items[index].parent; p >= 0; p = m_items[p].parent)
        if (m_items[p].state == StateVirtualGroup)
            return false;
    return true;
}

void Codebook::UpdateItemState(int index, bool hide)
{
    if (index < 0 || index >= m_items.size())
        return;
    CodebookItem& it = m_items[index];
    const bool code = it.isCode();
    // A checked code becomes hidden (when hiding) or grouped. A checked category becomes a virtual
    // group only outside another group, and a hide leaves its state alone. Unchecking turns any
    // item back into a plain code or category, which also undoes virtual groups.
    if (it.checked) {
        if (code)
            it.state = hide ? StateHiddenCode : StateGroupedCode;
        else if (!hide)
            it.state = HasNoGroupAncestor(index) ? StateVirtualGroup : StateCategory;
    } else {
        it.state = code ? StateCode : StateCategory;
    }
}

void Codebook::hideCodeMarks(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].checked = !m_items[index].checked;
    const bool flag = m_items[index].checked;
    // The item's own state is left unchanged when it has children; only its flag flips. Unhiding
    // under a category unchecks every descendant, which turns grouped codes back into plain codes
    // and virtual groups back into categories.
    if (!m_items[index].children.isEmpty()) {
        for (int i : itemsUnder(index)) {
            m_items[i].checked = flag;
            UpdateItemState(i, true);
        }
    } else {
        UpdateItemState(index, true);
    }
    GetInvisibleList();
}

void Codebook::virtualGrouping(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    CodebookItem& it = m_items[index];
    // The call acts as a toggle: a plain category turns on, while a virtual group (or a code)
    // turns off.
    it.checked = it.state == StateCategory;
    if (!it.children.isEmpty()) {
        const bool flag = it.checked;
        // The item's state is set before its descendants are updated. Descendant categories then
        // see this group as an ancestor and stay plain categories, so only the outermost category
        // is a group.
        it.state = flag ? StateVirtualGroup : StateCategory;
        for (int i : itemsUnder(index)) {
            m_items[i].checked = flag;
            UpdateItemState(i, false);
        }
    }
    GetInvisibleList();
}

bool Codebook::refreshCheckFlag(int index)
{
    if (index < 0 || index >= m_items.size())
        return false;
    if (m_items[index].isCategory()) {
        bool any = false;
        for (int i : itemsUnder(index))
            any = any || m_items[i].checked;
        m_items[index].checked = any;
    }
    return m_items[index].checked;
}

void Codebook::GetColorList()
{
    m_colourTable.clear();
    if (m_colourMode == ColourMode::ByCode) {
        // For duplicate upper-cased names the first in tree order (codes) or in list order
        // (coders) keeps its colour.
        for (const CodebookItem& it : m_items)
            if (it.isCode() && !m_colourTable.contains(it.name.toUpper()))
                m_colourTable.insert(it.name.toUpper(), it.colour);
    } else {
        for (const CoderColour& c : m_coderColours)
            if (!m_colourTable.contains(c.coder.toUpper()))
                m_colourTable.insert(c.coder.toUpper(), c.colour);
    }
}

int Codebook::colourOf(const QString& name) const
{
    return m_colourTable.value(name.toUpper(), kDefaultCodeColour);
}

bool Codebook::hasColour(const QString& name) const
{
    return m_colourTable.contains(name.toUpper());
}

void Codebook::GetInvisibleList()
{
    m_hidden.clear();
    m_groupMap.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        const CodebookItem& it = m_items[i];
        if (it.state == StateHiddenCode) {
            m_hidden.insert(it.name.toUpper(), it.name);
        } else if (it.state == StateGroupedCode) {
            int group = -1;
            int root = i;
            // Walking up, the first virtual-group ancestor is recorded and the walk continues to
            // the topmost one. Left under Parties(6) under Politics gives "Left\tParties"; without
            // a group it gives "Left\tPolitics".
            for (int p = it.parent; p >= 0; p = m_items[p].parent) {
                if (group < 0 && m_items[p].state == StateVirtualGroup)
                    group = p;
                root = p;
            }
            m_groupMap.append(it.name + kTab + m_items[group >= 0 ? group : root].name);
        }
    }
}

QStringList Codebook::hiddenCodes() const
{
    // Values keep the codes' own letter case; the sort ignores case.
    QStringList out = m_hidden.values();
    std::sort(out.begin(), out.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

bool Codebook::isHidden(const QString& code) const
{
    return m_hidden.contains(code.toUpper());
}

void Codebook::GetVirtualCodes(QStringList& list) const
{
    for (const QString& pair : m_groupMap) {
        const int tab = pair.indexOf(kTab);
        const QString from = pair.left(tab) + u':';
        const QString to = pair.mid(tab + 1) + u':';
        for (QString& s : list)
            if (s.startsWith(from, Qt::CaseInsensitive))
                s.replace(from, to, Qt::CaseInsensitive);
    }
}

QString Codebook::FindCategory(const QString& code) const
{
    for (const CodebookItem& it : m_items) {
        // States 2 to 5 count as codes here, and names are compared with letter case. The path
        // lists the ancestors from the root, for example "Politics\Parties".
        if (it.state < 2 || it.state > 5 || it.name != code)
            continue;
        QStringList path;
        for (int p = it.parent; p >= 0; p = m_items[p].parent)
            path.prepend(m_items[p].name);
        return path.join(kBackslash);
    }
    return QString();
}

QString Codebook::ShortCutToCodeName(QChar key) const
{
    for (const CodebookItem& it : m_items)
        if (it.isCode() && it.shortcut.size() == 1 && it.shortcut.at(0) == key)
            return it.name;
    return QString();
}

QString Codebook::retrieveSegmentsText(int index) const
{
    if (index < 0 || index >= m_items.size())
        return QStringLiteral("[]");
    return joinCheckList(codesUnder(index));
}

QString Codebook::codingBarText(const QString& chosen) const
{
    QString text = chosen;
    const int slash = text.lastIndexOf(kBackslash);
    if (slash >= 0)
        text = text.mid(slash + 1);
    const int index = indexOf(text);
    if (index >= 0 && m_items[index].isCategory()) {
        // The scan may run past the category into later items, so a category with no codes of its
        // own returns the next code in tree order. A name that is not found is returned as given.
        for (int i = index; i < m_items.size(); ++i)
            if (m_items[i].isCode())
                return m_items[i].name;
        return QString();
    }
    return text;
}

QString joinCheckList(const QStringList& names)
{
    return u'[' + names.join(u';') + u']';
}

QStringList splitCheckList(const QString& text)
{
    // Any text of one character or less gives an empty list. Otherwise one leading "[" and one
    // trailing "]" are dropped and empty names are skipped, so "[A;;B]" gives {A, B}.
    if (text.size() <= 1)
        return {};
    QString inner = text;
    if (inner.startsWith(u'['))
        inner.remove(0, 1);
    if (inner.endsWith(u']'))
        inner.chop(1);
    QStringList out;
    for (const QString& s : inner.split(u';'))
        if (!s.isEmpty())
            out.append(s);
    return out;
}

CoderColour parseCoderColour(const QString& unscrambled)
{
    QString line = unscrambled;
    // Both "/" and TAB separate fields, so "Ann/x/y/255" gives coder "Ann" with colour 255.
    line.replace(u'/', kTab);
    const QStringList fields = line.split(kTab);
    CoderColour c;
    c.coder = field(fields, 1);
    int colour = 0;
    c.colour = parseDecimal(field(fields, 4), colour) ? colour : 0;
    return c;
}

QList<CoderColour> readCoderColours(int count, const std::function<QString(int)>& scrambledValue,
    const std::function<QString(const QString&)>& unscramble)
{
    QList<CoderColour> out;
    // A count of exactly 1 reads nothing, the same as 0.
    if (count <= 1)
        return out;
    // The count comes from the file: never read more entries than a settings file can hold.
    count = std::min(count, kMaxCoderColours);
    for (int i = 1; i <= count; ++i)
        out.append(parseCoderColour(unscramble(scrambledValue(i))));
    return out;
}

} // namespace tw::coding

namespace tw::coding {

QList<CoderColour> readCoderColours(const tw::ini::IniFile& settings)
{
    const int count = settings.readInteger(u"COLORS", u"Foreground", 0);
    // The value is read and discarded; only "Foreground" decides how many "Color #i" entries are
    // read.
    settings.readBool(u"COLORS", u"Background", false); // read and not used
    return readCoderColours(
        count, [&](int i) { return settings.readString(u"COLORS", QStringLiteral("Color #") + QString::number(i)); },
        [](const QString& s) { return tw::ini::UnscrambleText(s); });
}

} // namespace tw::coding
