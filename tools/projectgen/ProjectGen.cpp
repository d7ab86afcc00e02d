/*
 * Builds the text pieces of a generated project from in-memory specs. These pieces are a seeded
 * random source, coding marker names, plain and RTF document text, codebook lines, and the field
 * definitions, dictionary and value-label files for the variables. Segment positions are counted
 * in the plain text that documentPlainText builds, where each paragraph is followed by one
 * newline. documentRtf places a start and an end bookmark named after each segment's marker at
 * exactly those positions. The dictionary and label outputs use CRLF line ends and are encoded in
 * code page 1252.
 */
#include "projectgen/ProjectGen.h"

#include "platform/text/CodePage.h"

#include <algorithm>

namespace tw::projectgen {

// --- SeededRandom --------------------------------------------------------------------------

std::uint64_t SeededRandom::next()
{
    // The state moves on by a fixed increment on every call, and the result is that state mixed by
    // two xor-shift-and-multiply rounds and a final xor-shift. The same seed therefore yields the
    // same sequence everywhere.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Reduces next() modulo bound. When bound is zero or negative it returns 0 without drawing, so the
// state is left untouched.
int SeededRandom::below(int bound)
{
    if (bound <= 0)
        return 0;
    return int(next() % std::uint64_t(bound));
}

int SeededRandom::between(int low, int high)
{
    // Both ends are inclusive. For example, between(3, 5) is 3 + below(3), giving 3, 4 or 5. When
    // high <= low it returns low and draws nothing.
    if (high <= low)
        return low;
    return low + below(high - low + 1);
}

QString SeededRandom::segmentKey()
{
    static const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString key;
    key.reserve(12);
    // Each of the 12 characters takes one draw from the 62-character table, so every key uses 12
    // values of the sequence.
    for (int i = 0; i < 12; ++i)
        key.append(QLatin1Char(kChars[below(62)]));
    return key;
}

// --- Marker names and documents ------------------------------------------------------

QString markerName(const QString& code, int dayNumber, const QString& coder, const QString& key, const QString& comment)
{
    // The result has the form code:day&coder%key¦comment. For example, ("Shift work", 45000,
    // "Ann", "A1b2C3d4E5f6", "") gives "Shift work:45000&Ann%A1b2C3d4E5f6¦".
    QString c = comment;
    c.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CRLF is first folded to LF, so each line break in the comment becomes a single U+2020 and
    // the marker stays on one line.
    c.replace(QLatin1Char('\n'), QChar(u'\u2020'));
    return code + QLatin1Char(':') + QString::number(dayNumber) + QLatin1Char('&') + coder + QLatin1Char('%') + key
        + QChar(u'\u00A6') + c;
}

QString documentPlainText(const QStringList& paragraphs)
{
    // The last paragraph also gets its newline. For example, ["ab", "c"] gives "ab\nc\n" of length
    // 5, and segment offsets count these newlines.
    QString text;
    for (const QString& p : paragraphs) {
        text += p;
        text += QLatin1Char('\n');
    }
    return text;
}

namespace {

void appendEscaped(QByteArray& out, QChar ch)
{
    const char16_t u = ch.unicode();
    // Each newline ends an RTF paragraph.
    if (u == u'\n') {
        out += "\\par\n";
    } else if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u >= 32 && u < 127) {
        out += char(u);
    } else {
        // A character that maps losslessly to one code page 1252 byte is written as a hex escape,
        // for example é as \'e9.
        bool lossless = true;
        const QByteArray b = tw::text::encode(QStringView(&ch, 1), 1252, &lossless);
        if (lossless && b.size() == 1) {
            out += "\\'";
            out += QByteArray::number(quint8(b.at(0)), 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

} // namespace

QByteArray documentRtf(const QStringList& paragraphs, const QList<Segment>& segments)
{
    const QString text = documentPlainText(paragraphs);
    const int n = int(text.size());

    struct Tag {
        int pos;
        bool end;
        int length; // of its segment
        int order; // index of its segment
        QByteArray name;
    };
    std::vector<Tag> tags;
    for (int i = 0; i < segments.size(); ++i) {
        const Segment& s = segments.at(i);
        // Bounds are clamped to the text. Segments that end up empty or inverted are dropped,
        // including segmentOver's not-found result {0, -1}.
        const int a = std::clamp(s.start, 0, n);
        const int b = std::clamp(s.end, 0, n);
        if (b <= a)
            continue;
        // Bookmark names are the marker encoded in code page 1252, so both tags of a segment carry
        // the same name.
        const QByteArray name = tw::text::encode(s.marker, 1252);
        tags.push_back({ a, false, b - a, i, name });
        tags.push_back({ b, true, b - a, i, name });
    }
    // At one position: ends before starts; inner ends first, outer starts first.
    std::stable_sort(tags.begin(), tags.end(), [](const Tag& x, const Tag& y) {
        // Example: for segments [0,10) and [0,4), the start tags at 0 come out as outer then
        // inner, the inner end comes at 4 and the outer end at 10, so bookmarks nest. stable_sort
        // keeps segment order among tags of equal length.
        if (x.pos != y.pos)
            return x.pos < y.pos;
        if (x.end != y.end)
            return x.end;
        if (x.end)
            return x.length < y.length;
        return x.length > y.length;
    });

    QByteArray out;
    // Rough capacity: the text, an eighth more for escapes, room for the header, and about 48
    // bytes per bookmark tag.
    out.reserve(n + n / 8 + 256 + int(tags.size()) * 48);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
           "\\viewkind4\\pard\\f0\\fs20 ";
    size_t t = 0;
    // pos runs up to n inclusive, so end tags at the very end of the text are written after its
    // last character.
    for (int pos = 0; pos <= n; ++pos) {
        while (t < tags.size() && tags[t].pos == pos) {
            out += tags[t].end ? "{\\*\\bkmkend " : "{\\*\\bkmkstart ";
            out += tags[t].name;
            out += '}';
            ++t;
        }
        if (pos < n)
            appendEscaped(out, text.at(pos));
    }
    out += "}\n";
    return out;
}

Segment segmentOver(const QString& text, const QString& phrase, const QString& marker, int from)
{
    const int at = int(text.indexOf(phrase, from));
    // An empty phrase is reported as absent, giving the same end < start shape as a phrase that is
    // not found.
    if (at < 0 || phrase.isEmpty())
        return { 0, -1, marker };
    return { at, at + int(phrase.size()), marker };
}

// --- Codebook ------------------------------------------------------------------------------

namespace {
// Codebook and dictionary lines are tab-separated and one line per entry. Line breaks therefore
// become U+2020, and tabs become spaces.
QString inlineBreaks(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QChar(u'\u2020'));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}
} // namespace

// The line is depth tabs (negative depths clamp to none), then the name, a tab and the state
// number. For example, addCategory("Income", 1, s) gives "\tIncome\t" followed by s.
void CodebookLines::addCategory(const QString& name, int depth, int state)
{
    m_lines.append(QString(std::max(depth, 0), QLatin1Char('\t')) + inlineBreaks(name) + QLatin1Char('\t')
        + QString::number(state));
}

void CodebookLines::addCode(
    const QString& name, int depth, const QString& description, int colour, CodeState state, const QString& shortcut)
{
    // Hidden is written as "T", Grouped as "3", and every other state as "F".
    const QString stateText = state == CodeState::Hidden ? QStringLiteral("T")
        : state == CodeState::Grouped                    ? QStringLiteral("3")
                                                         : QStringLiteral("F");
    QStringList fields { inlineBreaks(name), inlineBreaks(description), QString(), QString(), QString::number(colour),
        stateText, shortcut };
    // A code line starts with at least one backslash, one per depth level, followed by seven
    // tab-separated fields. For example, depth 2 with shortcut "J" gives "\\Job
    // loss\tdescription\t\t\tcolour\tF\tJ".
    m_lines.append(QString(std::max(depth, 1), QLatin1Char('\\')) + fields.join(QLatin1Char('\t')));
}

// --- Dictionary and labels ---------------------------------------------------------------

namespace {
QString definitionType(const QString& type)
{
    // The short type letters G, B and T are spelled out for the table definition. Other letters
    // such as C, I, D, L and M pass through unchanged.
    if (type == QLatin1String("G"))
        return QStringLiteral("IMAGE");
    if (type == QLatin1String("B"))
        return QStringLiteral("DOUBLE");
    if (type == QLatin1String("T"))
        return QStringLiteral("BINARY");
    return type;
}

bool isMemoType(const QString& type)
{
    return type == QLatin1String("G") || type == QLatin1String("T") || type == QLatin1String("M");
}
} // namespace

// Each variable adds "name,type,length,decimals;". For example, SCORE of type B, length 8 and 2
// decimals gives "SCORE,DOUBLE,8,2;".
QString fieldDefinitions(const QList<VariableSpec>& variables)
{
    QString text;
    for (const VariableSpec& v : variables)
        text += QStringLiteral("%1,%2,%3,%4;").arg(v.name, definitionType(v.type)).arg(v.length).arg(v.decimals);
    return text;
}

QByteArray dictionaryFileText(const QList<VariableSpec>& variables)
{
    QStringList lines;
    lines.append(QStringLiteral("Tallyweave variable dictionary"));
    for (const VariableSpec& v : variables) {
        // Each line has 20 columns, and unset ones stay empty, so each line holds 19 tabs. Column
        // 1 is 0 only for type C. Column 3 is 8 for the memo types G, T and M and the declared
        // length otherwise.
        QStringList cols(20);
        cols[0] = v.name;
        cols[1] = QString::number(v.type == QLatin1String("C") ? 0 : 1);
        cols[2] = QString::number(v.readOnly ? 1 : 0);
        cols[3] = QString::number(isMemoType(v.type) ? 8 : v.length);
        cols[4] = QString::number(v.displayDecimals);
        cols[6] = QStringLiteral("1");
        cols[8] = QStringLiteral("1");
        cols[10] = QString::number(v.labelSource);
        cols[11] = QStringLiteral("0");
        cols[13] = inlineBreaks(v.description);
        lines.append(cols.join(QLatin1Char('\t')));
    }
    // The title line comes first, and every line, including the last, ends in CRLF.
    return tw::text::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), 1252);
}

QByteArray valueLabelFileText(const QList<VariableSpec>& variables)
{
    QString text;
    for (const VariableSpec& v : variables) {
        // Variables without labels write nothing.
        if (v.labels.isEmpty())
            continue;
        // Each block is a header "NAME\tcount" followed by the label lines. For example, GENDER
        // with three labels gives "GENDER\t3" and then three lines.
        text += v.name + QLatin1Char('\t') + QString::number(v.labels.size()) + QStringLiteral("\r\n");
        for (const QString& line : v.labels)
            text += line + QStringLiteral("\r\n");
    }
    // A blank line closes the file, even when no variable has labels.
    text += QStringLiteral("\r\n");
    return tw::text::encode(text, 1252);
}

} // namespace tw::projectgen
