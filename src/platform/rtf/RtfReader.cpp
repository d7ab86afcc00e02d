/*
 * Reads RTF bytes into a Document holding text, formatting runs, paragraphs, tables, fonts,
 * colours, fields, bookmarks and pictures, plus source offsets for edits when extras ask for them.
 * Parser::run scans the bytes once, pushing a State at each '{' and popping it at the matching
 * '}'. Plain byte runs go to plainRun, while control words and symbols go through control() to
 * controlWord or controlSymbol, and every character passes through put or putMain into a
 * TextBuffer. The innermost State's destination decides where a character lands: in the text, the
 * font or colour table, the collector for a bookmark name or field instruction, or picture data.
 * At the end, run() closes whatever is still open and fills in run lengths, bookmark ends and
 * picture-group ranges.
 */
#include "platform/rtf/RtfReader.h"
#include "platform/text/CpuFeatures.h"

#include "platform/rtf/RtfParser.h"
#include "platform/text/CodePage.h"
#include "platform/text/StringHash.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tw::rtf {

// ---------------------------------------------------------------------------------------------
// Document helpers

int Document::paragraphAt(qsizetype pos) const
{
    // Binary search over paragraphs sorted by start. upper_bound finds the first paragraph that
    // starts after pos, and the one before it holds pos. E.g. with starts 0, 5, 12 and pos 7,
    // upper_bound lands on index 2, giving 1. A pos before the first start still gives 0, and a
    // pos past the end gives the last paragraph.
    if (paragraphs.isEmpty())
        return -1;
    auto it = std::upper_bound(
        paragraphs.begin(), paragraphs.end(), pos, [](qsizetype p, const Paragraph& para) { return p < para.start; });
    if (it == paragraphs.begin())
        return 0;
    return int(it - paragraphs.begin()) - 1;
}

QString Document::paragraphText(int index) const
{
    // An index out of range gives an empty string.
    if (index < 0 || index >= paragraphs.size())
        return {};
    const Paragraph& p = paragraphs[index];
    // The length excludes the paragraph's end character, so the mark is not returned.
    return text.mid(p.start, p.length);
}

const Bookmark* Document::findBookmark(QStringView name) const
{
    // Scans in document order. The parser keeps one entry per name, so the first match is the only
    // one.
    for (const Bookmark& b : bookmarks)
        if (b.name == name)
            return &b;
    return nullptr;
}

QStringList Document::bookmarkNames() const
{
    QStringList names;
    names.reserve(bookmarks.size());
    for (const Bookmark& b : bookmarks)
        names << b.name;
    return names;
}

QString Document::bookmarkText(QStringView name) const
{
    const Bookmark* b = findBookmark(name);
    if (!b)
        return {};
    // A bookmark whose end lies before its start gives an empty string rather than a negative
    // length.
    return text.mid(b->start, std::max<qsizetype>(0, b->end - b->start));
}

QColor Document::color(int index) const
{
    // Index 0 returns the first table entry whenever the table has one. Any other index out of
    // range, and 0 on an empty table, gives an invalid QColor.
    if (index <= 0 || index >= colors.size())
        return index == 0 && !colors.isEmpty() ? colors[0] : QColor();
    return colors[index];
}

// Skips a UTF-8 byte order mark and any leading whitespace, then requires the literal {\rtf. Fewer
// than five remaining bytes fail.
bool looksLikeRtf(QByteArrayView bytes)
{
    qsizetype i = 0;
    if (bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB && uchar(bytes[2]) == 0xBF)
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.size() - i >= 5 && std::memcmp(bytes.data() + i, "{\\rtf", 5) == 0;
}

ReadResult readRtf(QByteArrayView rtf, const ReadOptions& options)
{
    // No extras are passed, so no tags, picture ranges or source offsets are recorded.
    return detail::parse(rtf, options, nullptr);
}

ReadResult readRtfText(QByteArrayView rtf)
{
    // In TextOnly mode `full` is false, so runs, fields, pictures and the colour table are not
    // collected; paragraphs still are.
    ReadOptions o;
    o.mode = ReadMode::TextOnly;
    return detail::parse(rtf, o, nullptr);
}

namespace detail {
namespace {

// Control words the reader acts on.
enum class Cmd : uint8_t {
    None,
    // destinations
    Rtf,
    // Order matters. controlWord treats every value after Rtf up to ShpTxt, except ListText, as a
    // destination, so a new destination word belongs in this block and other words belong outside
    // it.
    FontTbl,
    ColorTbl,
    Skip,
    Pict,
    ShpPict,
    NonShpPict,
    Object,
    Result,
    Shp,
    ShpInst,
    ShpRslt,
    Sp,
    Sn,
    Sv,
    Field,
    FldInst,
    FldRslt,
    BkmkStart,
    BkmkEnd,
    ListText,
    ShpTxt,
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    Uc,
    U,
    Bin,
    Fcharset,
    Cpg,
    Red,
    Green,
    Blue,
    // characters and breaks
    Par,
    Sect,
    Page,
    Line,
    Tab,
    Cell,
    NestCell,
    Row,
    NestRow,
    EmDash,
    EnDash,
    EmSpace,
    EnSpace,
    QmSpace,
    Bullet,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    Zwj,
    Zwnj,
    LtrMark,
    RtlMark,
    // character formats
    Plain,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    Super,
    Sub,
    NoSuperSub,
    Fs,
    F,
    Cf,
    Highlight,
    Cb,
    // paragraph formats
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Intbl,
    Itap,
    Trowd,
    Cellx,
    // pictures
    PngBlip,
    JpegBlip,
    DiBitmap,
    WMetafile,
    EmfBlip,
    WBitmap,
    PicW,
    PicH,
    PicWGoal,
    PicHGoal,
    PicScaleX,
    PicScaleY,
};

struct WordEntry {
    const char* word;
    Cmd cmd;
};

// Several words map to one command: every underline style maps to Ul, pntext to ListText, lin and
// rin to Li and Ri, and qd to Qj. Skip words name groups whose whole content is dropped. Words not
// listed come back as None and are ignored unless they open a \* group.
constexpr WordEntry kWords[] = {
    { "rtf", Cmd::Rtf },
    { "fonttbl", Cmd::FontTbl },
    { "colortbl", Cmd::ColorTbl },
    { "stylesheet", Cmd::Skip },
    { "info", Cmd::Skip },
    { "header", Cmd::Skip },
    { "headerl", Cmd::Skip },
    { "headerr", Cmd::Skip },
    { "headerf", Cmd::Skip },
    { "footer", Cmd::Skip },
    { "footerl", Cmd::Skip },
    { "footerr", Cmd::Skip },
    { "footerf", Cmd::Skip },
    { "footnote", Cmd::Skip },
    { "annotation", Cmd::Skip },
    { "xe", Cmd::Skip },
    { "tc", Cmd::Skip },
    { "txe", Cmd::Skip },
    { "private", Cmd::Skip },
    { "revtbl", Cmd::Skip },
    { "rxe", Cmd::Skip },
    { "template", Cmd::Skip },
    { "upr", Cmd::Skip },
    { "do", Cmd::Skip },
    { "nonesttables", Cmd::Skip },
    { "filetbl", Cmd::Skip },
    { "listtable", Cmd::Skip },
    { "listoverridetable", Cmd::Skip },
    { "pn", Cmd::Skip },
    { "ftnsep", Cmd::Skip },
    { "ftnsepc", Cmd::Skip },
    { "aftnsep", Cmd::Skip },
    { "aftnsepc", Cmd::Skip },
    { "ftncn", Cmd::Skip },
    { "aftncn", Cmd::Skip },
    { "objdata", Cmd::Skip },
    { "atnid", Cmd::Skip },
    { "atnauthor", Cmd::Skip },
    { "author", Cmd::Skip },
    { "title", Cmd::Skip },
    { "subject", Cmd::Skip },
    { "comment", Cmd::Skip },
    { "keywords", Cmd::Skip },
    { "operator", Cmd::Skip },
    { "pict", Cmd::Pict },
    { "shppict", Cmd::ShpPict },
    { "nonshppict", Cmd::NonShpPict },
    { "object", Cmd::Object },
    { "result", Cmd::Result },
    { "shp", Cmd::Shp },
    { "shpinst", Cmd::ShpInst },
    { "shprslt", Cmd::ShpRslt },
    { "sp", Cmd::Sp },
    { "sn", Cmd::Sn },
    { "sv", Cmd::Sv },
    { "shptxt", Cmd::ShpTxt },
    { "field", Cmd::Field },
    { "fldinst", Cmd::FldInst },
    { "fldrslt", Cmd::FldRslt },
    { "bkmkstart", Cmd::BkmkStart },
    { "bkmkend", Cmd::BkmkEnd },
    { "listtext", Cmd::ListText },
    { "pntext", Cmd::ListText },
    { "ansi", Cmd::Ansi },
    { "mac", Cmd::Mac },
    { "pc", Cmd::Pc },
    { "pca", Cmd::Pca },
    { "ansicpg", Cmd::AnsiCpg },
    { "deff", Cmd::Deff },
    { "uc", Cmd::Uc },
    { "u", Cmd::U },
    { "bin", Cmd::Bin },
    { "fcharset", Cmd::Fcharset },
    { "cpg", Cmd::Cpg },
    { "red", Cmd::Red },
    { "green", Cmd::Green },
    { "blue", Cmd::Blue },
    { "par", Cmd::Par },
    { "sect", Cmd::Sect },
    { "page", Cmd::Page },
    { "line", Cmd::Line },
    { "tab", Cmd::Tab },
    { "cell", Cmd::Cell },
    { "nestcell", Cmd::NestCell },
    { "row", Cmd::Row },
    { "nestrow", Cmd::NestRow },
    { "emdash", Cmd::EmDash },
    { "endash", Cmd::EnDash },
    { "emspace", Cmd::EmSpace },
    { "enspace", Cmd::EnSpace },
    { "qmspace", Cmd::QmSpace },
    { "bullet", Cmd::Bullet },
    { "lquote", Cmd::LQuote },
    { "rquote", Cmd::RQuote },
    { "ldblquote", Cmd::LDblQuote },
    { "rdblquote", Cmd::RDblQuote },
    { "zwj", Cmd::Zwj },
    { "zwnj", Cmd::Zwnj },
    { "ltrmark", Cmd::LtrMark },
    { "rtlmark", Cmd::RtlMark },
    { "plain", Cmd::Plain },
    { "b", Cmd::B },
    { "i", Cmd::I },
    { "ul", Cmd::Ul },
    { "uld", Cmd::Ul },
    { "uldb", Cmd::Ul },
    { "uldash", Cmd::Ul },
    { "ulw", Cmd::Ul },
    { "ulwave", Cmd::Ul },
    { "ulth", Cmd::Ul },
    { "ulnone", Cmd::UlNone },
    { "strike", Cmd::Strike },
    { "striked", Cmd::Strike },
    { "super", Cmd::Super },
    { "sub", Cmd::Sub },
    { "nosupersub", Cmd::NoSuperSub },
    { "fs", Cmd::Fs },
    { "f", Cmd::F },
    { "cf", Cmd::Cf },
    { "highlight", Cmd::Highlight },
    { "cb", Cmd::Cb },
    { "chcbpat", Cmd::Cb },
    { "pard", Cmd::Pard },
    { "ql", Cmd::Ql },
    { "qc", Cmd::Qc },
    { "qr", Cmd::Qr },
    { "qj", Cmd::Qj },
    { "qd", Cmd::Qj },
    { "li", Cmd::Li },
    { "lin", Cmd::Li },
    { "ri", Cmd::Ri },
    { "rin", Cmd::Ri },
    { "fi", Cmd::Fi },
    { "sb", Cmd::Sb },
    { "sa", Cmd::Sa },
    { "intbl", Cmd::Intbl },
    { "itap", Cmd::Itap },
    { "trowd", Cmd::Trowd },
    { "cellx", Cmd::Cellx },
    { "pngblip", Cmd::PngBlip },
    { "jpegblip", Cmd::JpegBlip },
    { "dibitmap", Cmd::DiBitmap },
    { "wmetafile", Cmd::WMetafile },
    { "emfblip", Cmd::EmfBlip },
    { "wbitmap", Cmd::WBitmap },
    { "picw", Cmd::PicW },
    { "pich", Cmd::PicH },
    { "picwgoal", Cmd::PicWGoal },
    { "pichgoal", Cmd::PicHGoal },
    { "picscalex", Cmd::PicScaleX },
    { "picscaley", Cmd::PicScaleY },
};

// Open-addressing table keyed by the word bytes.
class WordTable {
public:
    // Inserts by linear probing. The table has far more than its words' count of slots, so probe
    // chains stay short and an empty slot always ends a search.
    WordTable()
    {
        for (const WordEntry& e : kWords) {
            const size_t len = std::strlen(e.word);
            uint32_t h = hash(e.word, len) & kMask;
            while (m_slots[h].word)
                h = (h + 1) & kMask;
            // len fits in a uint8_t because every word here is short, and find() is only asked
            // about words of at most 32 letters.
            m_slots[h] = { e.word, uint8_t(len), e.cmd };
        }
    }
    // Probes from the hash slot until it reaches an empty one. Comparing the length first avoids
    // most memcmp calls.
    Cmd find(const char* w, size_t len) const
    {
        uint32_t h = hash(w, len) & kMask;
        while (m_slots[h].word) {
            if (m_slots[h].len == len && std::memcmp(m_slots[h].word, w, len) == 0)
                return m_slots[h].cmd;
            h = (h + 1) & kMask;
        }
        return Cmd::None;
    }

private:
    // FNV-1a over the bytes. The final xor-shift folds the high bits down, so the ten bits kept by
    // kMask still depend on them.
    static uint32_t hash(const char* w, size_t len)
    {
        uint32_t h = 2166136261u;
        for (size_t i = 0; i < len; ++i)
            h = (h ^ uchar(w[i])) * 16777619u;
        return h ^ (h >> 13);
    }
    static constexpr uint32_t kMask = 1023;
    struct Slot {
        const char* word = nullptr;
        uint8_t len = 0;
        Cmd cmd = Cmd::None;
    };
    std::array<Slot, kMask + 1> m_slots {};
};

const WordTable& words()
{
    // Built once, on first use; initialisation of a function-local static is thread-safe.
    static const WordTable table;
    return table;
}

// Where a group's characters go. Normal is the text and Discard drops them. FontTable and
// ColorTable fill those tables, the bookmark and field-instruction destinations gather into the
// collector, and Pict decodes hex into picture data.
enum class Dest : uint8_t { Normal, Discard, FontTable, ColorTable, BookmarkStart, BookmarkEnd, FieldInst, Pict };

// Where the decoded text is written. A small document is decoded into a buffer of the thread,
// kept from one document to the next so that its memory is touched once, and copied out at the
// end in one piece; a large one is decoded straight into the string it is handed out in (its
// unused tail is never written, so it costs address space, not memory). Nothing is cleared
// first: every unit is written before it is read, and growing copies only what was written.
class TextBuffer {
public:
    // Documents up to this many source bytes use the thread's buffer.
    static constexpr qsizetype kSharedLimit = qsizetype(1) << 20;

    // Makes room for one unit per source byte plus 16. plainRun and putMain still call grow when
    // escapes or breaks need more.
    void begin(qsizetype sourceBytes)
    {
        // Above kSharedLimit (1 MiB of source), the text is decoded straight into its own QString,
        // so take() needs no copy.
        m_direct = sourceBytes > kSharedLimit;
        const size_t need = size_t(sourceBytes) + 16;
        if (m_direct) {
            m_text = QString(qsizetype(need), Qt::Uninitialized);
            m_data = reinterpret_cast<char16_t*>(m_text.data());
            m_cap = need;
        } else {
            Scratch& s = scratch();
            // The thread's buffer only ever grows, so once one document has sized it, later
            // smaller ones reuse it without allocating.
            if (s.cap < need) {
                s.data.reset(new char16_t[need]);
                s.cap = need;
            }
            m_data = s.data.get();
            m_cap = s.cap;
        }
    }
    char16_t* data() { return m_data; }
    size_t capacity() const { return m_cap; }
    // Room for `need` units, the first `used` kept.
    void grow(size_t need, size_t used)
    {
        // At least doubles, so repeated one-unit growth stays amortised; e.g. m_cap 100 and need
        // 101 give 216.
        const size_t cap = std::max(need, m_cap * 2) + 16;
        if (m_direct) {
            m_text.resize(qsizetype(cap));
            m_data = reinterpret_cast<char16_t*>(m_text.data());
        } else {
            Scratch& s = scratch();
            std::unique_ptr<char16_t[]> next(new char16_t[cap]);
            // Only the first `used` units are copied, because the rest has never been written.
            std::memcpy(next.get(), s.data.get(), used * sizeof(char16_t));
            s.data = std::move(next);
            s.cap = cap;
            m_data = s.data.get();
        }
        m_cap = cap;
    }
    // The first `used` units as the document's text.
    QString take(qsizetype used)
    {
        // The direct string is trimmed and moved out. The shared buffer is copied instead, so it
        // stays available for the thread's next document.
        if (m_direct) {
            m_text.resize(used);
            return std::move(m_text);
        }
        return QString(reinterpret_cast<const QChar*>(m_data), used);
    }

private:
    struct Scratch {
        std::unique_ptr<char16_t[]> data;
        size_t cap = 0;
    };
    static Scratch& scratch()
    {
        // thread_local, so parsers on different threads never share a buffer; each one lives until
        // its thread exits.
        thread_local Scratch s;
        return s;
    }
    bool m_direct = false;
    QString m_text;
    char16_t* m_data = nullptr;
    size_t m_cap = 0;
};

// Maps a font-table \fcharset value to the code page used to decode that font's bytes. Values not
// listed give 0, so the font follows the document's code page.
int codePageForCharset(int charset)
{
    switch (charset) {
    case 77:
        return 10000;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0; // follows the document
    }
}

// Per-group state. run() pushes a copy of the parent's state at '{' and drops it at '}', which is
// how formatting stays inside its group.
struct State {
    CharFormat cf;
    ParagraphFormat pf;
    bool inTable = false;
    int uc = 1;
    Dest dest = Dest::Normal;
    bool ownsDest = false; // this group opened the destination
    // Inside picture data, a field instruction or the colour table: groups the text reads skip
    // whole, so nothing there reaches the text, the bookmarks or the document's settings
    // (nested groups inherit it).
    bool hidden = false;
    // Inside a bookmark's tag, whose text is its name.
    bool inTag() const { return dest == Dest::BookmarkStart || dest == Dest::BookmarkEnd; }
    bool star = false; // \* seen at the start of this group
    bool firstWord = true; // no control word yet in this group
    int codePage = 0; // of the current font; 0 = the document's
    qsizetype begin = 0; // offset of '{'
    // what closing this group finishes
    enum class Closes : uint8_t { Nothing, Field, FldRslt, Pict, PictureGroup, Shp } closes = Closes::Nothing;
    int index = -1; // field / picture index, or picture-group index
};

class Parser {
public:
    // stopAtBookmark points into the options, which must outlive the parser. parse() only keeps
    // the parser for the length of its call.
    Parser(QByteArrayView src, const ReadOptions& o, ParseExtras* x)
        : s(reinterpret_cast<const uchar*>(src.data()))
        , n(src.size())
        , full(o.mode == ReadMode::Full)
        , sparse(o.mode == ReadMode::BookmarkText)
        , extras(x)
        , stopAtBookmark(o.stopAtBookmark ? &o.stopAtBookmark : nullptr)
    { }

    ReadResult run(const ReadOptions& o);

private:
    // input
    const uchar* s;
    qsizetype n;
    // Read position in s; the main loop and every scanning method advance it.
    qsizetype p = 0;
    bool full;
    bool sparse; // characters outside every bookmark are counted, not written (BookmarkText)
    ParseExtras* extras;
    const std::function<bool(const QString&)>* stopAtBookmark; // see ReadOptions
    bool stopped = false;

    // output
    Document doc;
    TextBuffer out;
    qsizetype len = 0; // text position
    qsizetype gap = 0; // characters not written (outside bookmarks, sparse only): len - gap is written
    qsizetype paraStart = 0;
    const std::array<char16_t, 256>* table = nullptr; // decoding table of the current code page
    int tableCodePage = -1;

    std::vector<State> stack;
    int overflow = 0; // groups deeper than kMaxGroupDepth
    bool overflowWarned = false;
    int skip = 0; // \uc fallback bytes still to drop
    // Set when the outermost group's '}' is read; the main loop stops there.
    bool rootClosed = false;

    // collectors
    QString collect; // name / instruction / font name being gathered
    // Components of the colour being defined. A ';' with none of them seen appends an invalid
    // QColor instead of black.
    int colorR = -1, colorG = -1, colorB = -1;
    bool colorAny = false;
    int fontIndex = -1; // font being defined in the font table
    // Maps a font number to its code page, where 0 means the document's. \f and \plain use it to
    // switch decoding tables.
    QHash<int, int> fontCodePages;
    // Target of hex and \bin picture bytes, pointing at the data of the picture being read.
    // popGroup clears it when the picture's group closes.
    QByteArray* pictData = nullptr;
    // A high nibble waiting for its partner, or -1. Two hex digits make one byte.
    int pictNibble = -1;
    // Indices of fields whose groups are still open, innermost last. Instructions and results
    // attach to the last one.
    std::vector<int> openFields;

    // runs
    bool cfChanged = true;

    // tables
    int curTable = -1, curRow = 0, curCell = 0;

    // bookmarks
    // name -> index in doc.bookmarks, made once a document holds more than kScannedBookmarks
    // (fewer are compared one by one)
    std::unordered_map<QString, int, tw::text::StringHash> bookmarkIndex;
    static constexpr qsizetype kScannedBookmarks = 16;
    // Up to the threshold a linear scan answers. Above it, bookmarkIndex answers; finishBookmark
    // fills it with every name from the moment the list first exceeds the threshold.
    int findBookmark(QStringView name) const
    {
        if (doc.bookmarks.size() <= kScannedBookmarks) {
            for (qsizetype i = 0; i < doc.bookmarks.size(); ++i)
                if (doc.bookmarks[i].name == name)
                    return int(i);
            return -1;
        }
        const auto it = bookmarkIndex.find(name.toString());
        return it == bookmarkIndex.end() ? -1 : it->second;
    }
    int openBookmarks = 0; // bookmarks whose start is waiting for its end

    // picture groups for removal
    struct PicGroup {
        // end stays -1 until the group closes. run() sets it to the input's end for groups still
        // open.
        qsizetype begin = 0, end = -1;
        bool hasPicture = false;
        bool conditional = false; // \shp: counts only when a picture was inside
        // Indices into doc.pictures. When the group closes, each of these pictures gets the whole
        // group as its source range.
        QList<int> pictures;
    };
    std::vector<PicGroup> picGroups;
    // Index of the outermost open picture group, or -1. Groups nested inside it are not recorded
    // separately.
    int activePicGroup = -1;

    // \cellx right edges collected since the last \trowd, copied into the current row at \row.
    QList<int> pendingEdges;

    // edits
    bool watching = false;
    // Set when the character before watchEnd is about to be written. watchAfter then records that
    // token's end as endOffset.
    bool endPending = false;
    // The watched character was a picture's placeholder, so its end offset waits for the picture
    // group to close.
    bool pictEndPending = false;

    // The innermost group's state. After run() pushes the root, the stack is never emptied, since
    // popping the root only sets rootClosed.
    State& st() { return stack.back(); }

    // Caches by code page, so repeated words for the same page skip the lookup. An unknown page
    // falls back to the default code page's table.
    void setCodePage(int cp)
    {
        if (cp == tableCodePage)
            return;
        tableCodePage = cp;
        table = text::singleByteTable(cp);
        if (!table)
            table = text::singleByteTable(text::kDefaultCodePage);
    }
    // A group's font code page wins; 0 means the document's page is used.
    void refreshCodePage() { setCodePage(st().codePage ? st().codePage : doc.codePage); }

    void warn(const QString& w)
    {
        // At most 50 warnings are kept, so a badly damaged document cannot grow the list without
        // bound.
        if (doc.warnings.size() < 50)
            doc.warnings << w;
    }

    // --- emitting -------------------------------------------------------------------------------
    void noteRun()
    {
        // cfChanged is cleared in every mode, which keeps the check in putMain cheap; only Full
        // mode stores runs.
        cfChanged = false;
        if (!full)
            return;
        const CharFormat& cf = st().cf;
        // An equal format continues the last run. A last run that starts at the current position
        // has no characters yet, so it takes the new format instead of leaving an empty run.
        // Lengths are filled in at the end of run().
        if (!doc.runs.isEmpty()) {
            FormatRun& last = doc.runs.last();
            if (last.format == cf)
                return;
            if (last.start == len) {
                last.format = cf;
                return;
            }
        }
        doc.runs.append(FormatRun { len, 0, cf });
    }

    // startOffset is recorded once: the source offset of the token that writes the character at
    // position watchStart. Reaching position watchEnd - 1 arms endPending, so that same token's
    // end becomes endOffset.
    void watchBefore(qsizetype tokenBegin)
    {
        if (len == extras->watchStart && extras->startOffset < 0)
            extras->startOffset = tokenBegin;
        if (extras->watchEnd > 0 && len == extras->watchEnd - 1)
            endPending = true;
    }
    void watchAfter(qsizetype tokenEnd)
    {
        if (endPending) {
            extras->endOffset = tokenEnd;
            if (skip == 0)
                endPending = false;
        }
    }

    // One character to the main text.
    void putMain(char16_t c, qsizetype tokenBegin)
    {
        // A format change is noted lazily, at the first character written after it.
        if (cfChanged)
            noteRun();
        if (watching)
            watchBefore(tokenBegin);
        // In BookmarkText mode, outside every bookmark, the position advances but nothing is
        // stored. gap counts these positions, so len - gap is the next write index.
        if (sparse && openBookmarks == 0) {
            ++len;
            ++gap;
            return;
        }
        const qsizetype w = len - gap;
        if (size_t(w) >= out.capacity())
            out.grow(size_t(w) + 1, size_t(w));
        out.data()[w] = c;
        ++len;
    }

    // Routes one character by the innermost group's destination.
    void put(char16_t c, qsizetype tokenBegin)
    {
        switch (st().dest) {
        case Dest::Normal:
            putMain(c, tokenBegin);
            break;
        case Dest::Discard:
        case Dest::Pict:
            break;
        case Dest::FontTable:
            // In the font table a ';' ends a font's name. Characters before any \f are dropped,
            // and a name stops growing at 256 units.
            if (c == u';') {
                finishFontName();
            } else if (fontIndex >= 0 && collect.size() < 256) {
                collect.append(QChar(c));
            }
            break;
        case Dest::ColorTable:
            // Colour entries are separated by ';'; other text in the table is ignored.
            if (c == u';')
                finishColor();
            break;
        case Dest::BookmarkStart:
        case Dest::BookmarkEnd:
        case Dest::FieldInst:
            // Bookmark names and field instructions stop growing at 65536 units.
            if (collect.size() < 65536)
                collect.append(QChar(c));
            break;
        }
    }

    // Stores the trimmed name and clears fontIndex, so later characters are dropped until the next
    // \f.
    void finishFontName()
    {
        if (fontIndex >= 0 && fontIndex < doc.fonts.size())
            doc.fonts[fontIndex].name = collect.trimmed();
        collect.clear();
        fontIndex = -1;
    }
    // Components are clamped to 0..255. The table stops growing at 4096 entries, but the
    // collectors are reset either way.
    void finishColor()
    {
        if (doc.colors.size() < 4096)
            doc.colors.append(colorAny
                    ? QColor(std::clamp(colorR, 0, 255), std::clamp(colorG, 0, 255), std::clamp(colorB, 0, 255))
                    : QColor());
        colorR = colorG = colorB = 0;
        colorAny = false;
    }

    // Writes kParagraphEnd and records the paragraph, whose length excludes that character. E.g.
    // with paraStart 10, text "abc" then \par gives len 14 and length 3.
    void endParagraph(qsizetype tokenBegin)
    {
        putMain(kParagraphEnd, tokenBegin);
        // Where the next paragraph starts is kept in every mode: a row's end adds a paragraph
        // end only after text of its own.
        const qsizetype start = paraStart;
        paraStart = len;
        if (sparse)
            return;
        Paragraph para;
        para.start = start;
        para.length = len - 1 - start;
        para.format = st().pf;
        // Only Full mode tracks tables. The first in-table paragraph opens a new Table, and any
        // paragraph outside a table ends the current one, so the next cells start a fresh table.
        if (full && st().inTable) {
            if (curTable < 0) {
                curTable = int(doc.tables.size());
                doc.tables.append(Table {});
                curRow = 0;
                curCell = 0;
            }
            para.table = curTable;
            para.row = curRow;
            para.cell = curCell;
        } else if (!st().inTable) {
            curTable = -1;
        }
        doc.paragraphs.append(para);
    }

    // --- groups ---------------------------------------------------------------------------------
    void pushGroup()
    {
        skip = 0;
        // Past kMaxGroupDepth nothing is pushed. overflow counts these groups so popGroup can
        // match their closing braces, and their formatting falls on the deepest real group.
        if (int(stack.size()) >= kMaxGroupDepth) {
            ++overflow;
            if (!overflowWarned) {
                overflowWarned = true;
                warn(QStringLiteral("groups nested deeper than %1 levels; their formatting is merged")
                         .arg(kMaxGroupDepth));
            }
            return;
        }
        // The child inherits the parent's formats, destination and hidden flag, but none of the
        // markers that belong to one group.
        State next = stack.back();
        next.ownsDest = false;
        next.star = false;
        next.firstWord = true;
        // p still points at the '{', because run() advances past it only after this call.
        next.begin = p;
        next.closes = State::Closes::Nothing;
        next.index = -1;
        stack.push_back(next);
    }

    void popGroup(qsizetype closeEnd)
    {
        skip = 0;
        // Overflow groups close first, innermost first, without touching the stack.
        if (overflow > 0) {
            --overflow;
            return;
        }
        // Closing the root pops nothing, and run() stops on rootClosed. closeEnd lies just past
        // the brace, so rootClose is the brace itself.
        if (stack.size() <= 1) {
            rootClosed = true;
            if (extras && extras->rootClose < 0)
                extras->rootClose = closeEnd - 1;
            return;
        }
        State& g = st();
        // A destination is finished only by the group that opened it, never by nested groups that
        // inherited it.
        if (g.ownsDest)
            finishDest(g, closeEnd);
        switch (g.closes) {
        case State::Closes::Nothing:
            break;
        case State::Closes::Field:
            finishField(g.index);
            break;
        // The result ends at the current text position.
        case State::Closes::FldRslt:
            if (g.index >= 0 && g.index < doc.fields.size())
                doc.fields[g.index].resultEnd = len;
            break;
        case State::Closes::Pict:
            pictData = nullptr;
            break;
        // Closing a picture group gives every picture inside it the group's source range. It also
        // delivers an endOffset that was held back because the watched character was a picture's
        // placeholder.
        case State::Closes::PictureGroup:
        case State::Closes::Shp:
            pictData = nullptr;
            if (g.index >= 0 && size_t(g.index) < picGroups.size()) {
                PicGroup& pg = picGroups[size_t(g.index)];
                pg.end = closeEnd;
                if (pictEndPending && activePicGroup == g.index) {
                    extras->endOffset = closeEnd;
                    pictEndPending = false;
                }
                if (activePicGroup == g.index)
                    activePicGroup = -1;
                for (int pi : pg.pictures) {
                    doc.pictures[pi].sourceBegin = pg.begin;
                    doc.pictures[pi].sourceEnd = pg.end;
                }
            }
            break;
        }
        // The parent's decoding table is restored only if the code pages differ. cfChanged makes
        // the next character compare against the parent's format.
        const int oldCp = g.codePage;
        stack.pop_back();
        cfChanged = true;
        if (st().codePage != oldCp)
            refreshCodePage();
    }

    // Called from popGroup for the group that owns the destination. Groups removed by skipGroup
    // never reach it.
    void finishDest(State& g, qsizetype closeEnd)
    {
        switch (g.dest) {
        case Dest::FontTable:
            if (fontIndex >= 0)
                finishFontName();
            break;
        case Dest::BookmarkStart:
        case Dest::BookmarkEnd:
            finishBookmark(g.dest == Dest::BookmarkStart, g.begin, closeEnd);
            break;
        case Dest::FieldInst:
            // The instruction belongs to the innermost open field.
            if (!openFields.empty())
                doc.fields[openFields.back()].instruction = collect.trimmed();
            collect.clear();
            break;
        default:
            break;
        }
    }

    void finishBookmark(bool isStart, qsizetype begin, qsizetype end)
    {
        // The name is looked up in the collector, which keeps its memory for the next name; a
        // new bookmark gets a copy of its own.
        const QStringView name = collect;
        // The collector is emptied on every return path, including the early returns below.
        struct Reset {
            QString& collect;
            ~Reset() { collect.resize(0); }
        } reset { collect };
        // extras get every tag, duplicates and stray ends included, each with the current text
        // position and its source span.
        if (extras)
            extras->tags.append(Tag { isStart, name.toString(), len, begin, end });
        if (isStart) {
            if (findBookmark(name) >= 0)
                return; // one entry per name: the first pair wins
            Bookmark b;
            b.name = name.toString();
            b.start = len;
            b.end = len;
            // In BookmarkText mode, textOffset is where the bookmark's text begins in the stored
            // text, which leaves out everything outside bookmarks.
            if (sparse)
                b.textOffset = len - gap;
            b.closed = false;
            b.startTagBegin = begin;
            b.startTagEnd = end;
            ++openBookmarks;
            doc.bookmarks.append(b);
            // The callback sees each new name. Returning true stops the main loop after this tag
            // and leaves groups open.
            if (stopAtBookmark && (*stopAtBookmark)(doc.bookmarks.back().name))
                stopped = true;
            // When the list first exceeds the threshold, all names are indexed at once; after that
            // each new one is added, so the map always covers the whole list.
            if (doc.bookmarks.size() > kScannedBookmarks) {
                if (bookmarkIndex.empty()) // the list outgrew the scan: index it whole
                    for (qsizetype i = 0; i < doc.bookmarks.size(); ++i)
                        bookmarkIndex.emplace(doc.bookmarks[i].name, int(i));
                else
                    bookmarkIndex.emplace(doc.bookmarks.back().name, int(doc.bookmarks.size() - 1));
            }
        } else {
            const int at = findBookmark(name);
            if (at < 0 || doc.bookmarks[at].closed)
                return; // an end without a start (or a second end) is ignored
            Bookmark& b = doc.bookmarks[at];
            b.end = len;
            b.closed = true;
            b.endTagBegin = begin;
            b.endTagEnd = end;
            --openBookmarks;
        }
    }

    void finishField(int index)
    {
        // Pops the innermost open field. run() also calls this for each field left open at the
        // end.
        if (!openFields.empty())
            openFields.pop_back();
        if (index < 0 || index >= doc.fields.size())
            return;
        Field& f = doc.fields[index];
        // A result that never got its own end, so that resultEnd is still the field's start, is
        // made empty at resultStart.
        if (f.resultEnd < f.resultStart)
            f.resultEnd = f.resultStart;
        // HYPERLINK "target" [\l "anchor"]
        QStringView ins = f.instruction;
        if (!ins.startsWith(u"HYPERLINK", Qt::CaseInsensitive))
            return;
        QString target, anchor;
        // 9 is the length of "HYPERLINK".
        qsizetype i = 9;
        // Reads one argument: a quoted one runs to the next quote or the end, any other runs to
        // whitespace. i is left just past it.
        auto readArg = [&](QString& arg) {
            while (i < ins.size() && ins[i].isSpace())
                ++i;
            if (i < ins.size() && ins[i] == u'"') {
                qsizetype e = ins.indexOf(u'"', i + 1);
                if (e < 0)
                    e = ins.size();
                arg = ins.mid(i + 1, e - i - 1).toString();
                i = e + 1;
            } else {
                qsizetype e = i;
                while (e < ins.size() && !ins[e].isSpace())
                    ++e;
                arg = ins.mid(i, e - i).toString();
                i = e;
            }
        };
        while (i < ins.size()) {
            while (i < ins.size() && ins[i].isSpace())
                ++i;
            if (i >= ins.size())
                break;
            // Switches: \l takes the anchor, \o and \t take an argument that is dropped, and any
            // other switch takes none.
            if (ins[i] == u'\\' && i + 1 < ins.size()) {
                const QChar sw = ins[i + 1];
                i += 2;
                if (sw == u'l')
                    readArg(anchor);
                else if (sw == u'o' || sw == u't') {
                    QString ignored;
                    readArg(ignored);
                }
                continue;
            }
            QString arg;
            readArg(arg);
            // Only the first plain argument becomes the target; later ones are ignored.
            if (target.isEmpty())
                target = arg;
        }
        // E.g. HYPERLINK "page.htm" \l "sec" gives page.htm#sec. With only \l "sec", the target is
        // #sec.
        if (!anchor.isEmpty())
            target += u'#' + anchor;
        f.target = target;
    }

    // Skips the rest of the current group (the '{' already consumed), honouring \bin and escapes.
    void skipGroup()
    {
        // Scans raw bytes without reading words. Braces are counted, and the byte after each
        // backslash is stepped over, so \{ and \} do not change the depth.
        const qsizetype groupBegin = st().begin;
        int depth = 1;
        while (p < n) {
            const uchar c = s[p];
            if (c == '{') {
                ++depth;
                ++p;
            } else if (c == '}') {
                if (--depth == 0)
                    break;
                ++p;
            } else if (c == '\\') {
                ++p;
                // \bin data can hold braces, so its byte count is honoured. The code reads up to
                // 18 digits and one optional space, then jumps over the payload, clipped to the
                // input; e.g. \bin3 {{{ steps over the three braces.
                if (p + 3 <= n && s[p] == 'b' && s[p + 1] == 'i' && s[p + 2] == 'n') {
                    qsizetype q = p + 3;
                    qint64 v = 0;
                    int digits = 0;
                    while (q < n && s[q] >= '0' && s[q] <= '9' && digits < 18) {
                        v = v * 10 + (s[q] - '0');
                        ++q;
                        ++digits;
                    }
                    if (q < n && s[q] == ' ')
                        ++q;
                    if (digits > 0) {
                        p = q + std::min<qint64>(v, n - q);
                        continue;
                    }
                }
                if (p < n)
                    ++p;
            } else {
                // plain bytes: jump to the next interesting one
                const uchar* q = s + p;
                const uchar* e = s + n;
                while (q < e && *q != '{' && *q != '}' && *q != '\\')
                    ++q;
                p = q - s;
            }
        }
        (void)groupBegin;
        // The input ended inside the group. The stack keeps the group, and run() warns of
        // unbalanced braces.
        if (p >= n)
            return;
        ++p; // the closing brace
        // pop without finishing destinations
        if (stack.size() > 1) {
            const int oldCp = st().codePage;
            stack.pop_back();
            cfChanged = true;
            if (st().codePage != oldCp)
                refreshCodePage();
        } else {
            // The skipped group was the document itself: nothing after it is read, as when the
            // document's own closing brace is reached normally.
            rootClosed = true;
            if (extras && extras->rootClose < 0)
                extras->rootClose = p - 1;
        }
    }

    // Skips to the end of the current group when it lies past the depth limit.
    void skipOverflowGroup()
    {
        // Consumes bytes up to and including the matching '}', stepping over the byte after each
        // backslash. It then takes back the overflow count of the group that this brace closes.
        int depth = 1;
        while (p < n && depth > 0) {
            const uchar c = s[p++];
            if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
            else if (c == '\\' && p < n)
                ++p;
        }
        --overflow;
        skip = 0;
    }

    // --- control words --------------------------------------------------------------------------
    void startDest(Dest d)
    {
        // Makes the current group the owner, so its close finishes the destination. Picture data,
        // field instructions and the colour table are marked hidden, and their nested groups
        // inherit that.
        State& g = st();
        g.dest = d;
        g.ownsDest = true;
        if (d == Dest::Pict || d == Dest::FieldInst || d == Dest::ColorTable)
            g.hidden = true;
        collect.resize(0); // keeps its memory for the next one
    }

    // Opens a picture group at the current group's '{' unless one is already active; the group's
    // close records its end. A conditional (\shp) group is reported in extras only if a picture
    // was found inside it.
    void beginPictureGroup(bool conditional)
    {
        if (activePicGroup >= 0)
            return; // inside another picture group: the outer one covers it
        PicGroup pg;
        pg.begin = st().begin;
        pg.conditional = conditional;
        picGroups.push_back(pg);
        activePicGroup = int(picGroups.size()) - 1;
        st().closes = conditional ? State::Closes::Shp : State::Closes::PictureGroup;
        st().index = activePicGroup;
    }

    void controlWord(Cmd cmd, bool hasParam, int param, qsizetype tokenBegin);
    void controlSymbol(uchar c, qsizetype tokenBegin);
    void byteChar(uchar b, qsizetype tokenBegin);
    void plainRun();
    void control();
};

void Parser::byteChar(uchar b, qsizetype tokenBegin)
{
    if (skip > 0) {
        --skip;
        return;
    }
    const Dest d = st().dest;
    // Picture hex: digits pair into bytes, high nibble first, and all other bytes are ignored, so
    // line breaks in the hex do not matter. E.g. '8' then '9' append 0x89.
    if (d == Dest::Pict) {
        if (!pictData)
            return;
        int v;
        if (b >= '0' && b <= '9')
            v = b - '0';
        else if (b >= 'a' && b <= 'f')
            v = b - 'a' + 10;
        else if (b >= 'A' && b <= 'F')
            v = b - 'A' + 10;
        else
            return;
        if (pictNibble < 0) {
            pictNibble = v;
        } else {
            pictData->append(char((pictNibble << 4) | v));
            pictNibble = -1;
        }
        return;
    }
    // In the colour table only ';' matters.
    if (d == Dest::ColorTable && b != ';')
        return;
    // All other bytes are decoded through the current code page's table.
    put((*table)[b], tokenBegin);
}

namespace {

// Bytes that end a plain run: the two braces, the backslash, and line ends, which the main loop
// drops.
const std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> t {};
    t['{'] = t['}'] = t['\\'] = t['\r'] = t['\n'] = true;
    return t;
}();

#if defined(__x86_64__)
// plainEnd thirty-two bytes at a time, for processors that have AVX2: stops at the first
// special byte, or where fewer than thirty-two bytes are left.
__attribute__((target("avx2"))) qsizetype plainEndAvx2(const uchar* s, qsizetype p, qsizetype n)
{
    const __m256i open = _mm256_set1_epi8('{'), close = _mm256_set1_epi8('}'), slash = _mm256_set1_epi8('\\'),
                  cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    // Compares 32 bytes against each special byte, ORs the masks and takes the lowest set bit.
    // E.g. a backslash at offset 5 sets bit 5, so ctz gives 5 and the result is p + 5.
    while (p + 32 <= n) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p));
        const __m256i hit = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, open), _mm256_cmpeq_epi8(v, close)),
            _mm256_or_si256(
                _mm256_cmpeq_epi8(v, slash), _mm256_or_si256(_mm256_cmpeq_epi8(v, cr), _mm256_cmpeq_epi8(v, lf))));
        if (const unsigned bits = unsigned(_mm256_movemask_epi8(hit)))
            return p + __builtin_ctz(bits);
        p += 32;
    }
    return p;
}

#endif

// Where the plain bytes from p end: the first brace, backslash or line end (or n). Sixteen
// or thirty-two bytes at a time, since text runs are long.
qsizetype plainEnd(const uchar* s, qsizetype p, qsizetype n)
{
#if defined(__x86_64__)
    // haveAvx2 is checked when the program runs. The AVX2 loop can stop with fewer than 32 bytes
    // left at a byte that is not special, and then the SSE2 and byte loops finish the tail.
    if (tw::text::haveAvx2()) {
        p = plainEndAvx2(s, p, n);
        if (p < n && kSpecial[s[p]])
            return p; // else fewer than thirty-two bytes are left
    }
#endif
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), slash = _mm_set1_epi8('\\'),
                  cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    while (p + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close)),
            _mm_or_si128(_mm_cmpeq_epi8(v, slash), _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        if (const int bits = _mm_movemask_epi8(hit))
            return p + __builtin_ctz(unsigned(bits));
        p += 16;
    }
#endif
    // The remaining tail, or the whole scan when SSE2 is not available.
    while (p < n && !kSpecial[s[p]])
        ++p;
    return p;
}

} // namespace

// A run of plain bytes (no braces, backslashes or line ends).
void Parser::plainRun()
{
    const Dest dest = st().dest;
    // The fast path serves only the text destination when nothing is watched, because watching
    // needs offsets for each character.
    if (dest == Dest::Normal && !watching) {
        // Fast path: decode straight into the text buffer.
        while (skip > 0 && p < n && !kSpecial[s[p]]) {
            --skip;
            ++p;
        }
        const qsizetype e = plainEnd(s, p, n);
        if (e == p)
            return;
        if (cfChanged)
            noteRun();
        // In BookmarkText mode, outside bookmarks, the bytes are counted but not decoded.
        if (sparse && openBookmarks == 0) {
            len += e - p;
            gap += e - p;
            p = e;
            return;
        }
        const qsizetype w = len - gap;
        // One unit per byte, so the buffer needs w plus the run's length.
        if (size_t(w + (e - p)) > out.capacity())
            out.grow(size_t(w + (e - p)), size_t(w));
        char16_t* o = out.data() + w;
        const std::array<char16_t, 256>& t = *table;
        for (qsizetype i = p; i < e; ++i)
            *o++ = t[s[i]];
        len += e - p;
        p = e;
        return;
    }
    // The collector path: bytes beyond the 65536-unit cap are consumed but dropped.
    if ((dest == Dest::BookmarkStart || dest == Dest::BookmarkEnd || dest == Dest::FieldInst) && !watching
        && skip == 0) {
        // A bookmark name or a field instruction: the whole run at once, within the collector's cap.
        const qsizetype e = plainEnd(s, p, n);
        const qsizetype at = collect.size();
        const qsizetype take = std::clamp<qsizetype>(65536 - at, 0, e - p);
        collect.resize(at + take);
        char16_t* o = reinterpret_cast<char16_t*>(collect.data()) + at;
        const std::array<char16_t, 256>& t = *table;
        for (qsizetype i = p; i < p + take; ++i)
            *o++ = t[s[i]];
        p = e;
        return;
    }
    // Every other case goes one byte at a time through byteChar, which honours skip, picture hex
    // and the colour table, and watched offsets are updated after each byte.
    while (p < n && !kSpecial[s[p]]) {
        const qsizetype b = p++;
        byteChar(s[b], b);
        if (watching)
            watchAfter(p);
    }
}

void Parser::controlSymbol(uchar c, qsizetype tokenBegin)
{
    switch (c) {
    // \'hh gives one byte in the current code page; e.g. \'e9 decodes byte 0xE9. Fewer than two
    // hex digits cause a warning and count as one fallback byte.
    case '\'': {
        int v = 0;
        int digits = 0;
        while (digits < 2 && p < n) {
            const uchar h = s[p];
            int d;
            if (h >= '0' && h <= '9')
                d = h - '0';
            else if (h >= 'a' && h <= 'f')
                d = h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                d = h - 'A' + 10;
            else
                break;
            v = v * 16 + d;
            ++digits;
            ++p;
        }
        if (digits < 2) {
            warn(QStringLiteral("incomplete hex escape at byte %1").arg(tokenBegin));
            if (skip > 0)
                --skip;
            return;
        }
        // Inside picture data, a hex escape is not picture hex; it only uses up a fallback byte.
        if (st().dest == Dest::Pict) {
            if (skip > 0)
                --skip;
            return;
        }
        byteChar(uchar(v), tokenBegin);
        return;
    }
    // Marks the group as optional. controlWord drops it when its first word is unknown.
    case '*':
        st().star = true;
        return;
    case '{':
    case '}':
    // Escaped braces and backslashes are literal characters.
    case '\\':
        if (skip > 0) {
            --skip;
            return;
        }
        put(char16_t(c), tokenBegin);
        return;
    case '~':
    case '_':
    case '-':
        if (skip > 0) {
            --skip;
            return;
        }
        // \~ gives a non-breaking space, \_ a non-breaking hyphen and \- a soft hyphen.
        put(c == '~' ? u'\u00A0' : c == '_' ? u'\u2011' : u'\u00AD', tokenBegin);
        return;
    case '\r':
    case '\n':
        // A backslash before a line end is a paragraph break.
        if (st().dest == Dest::Normal)
            endParagraph(tokenBegin);
        return;
    case '\t':
        put(u'\t', tokenBegin);
        return;
    default:
        if (skip > 0)
            --skip;
        return; // \| \: and unknown symbols
    }
}

void Parser::controlWord(Cmd cmd, bool hasParam, int param, qsizetype tokenBegin)
{
    State& g = st();
    const bool first = g.firstWord;
    // Only the group's first word may decide whether a \* group is dropped.
    g.firstWord = false;
    // A flag word with no parameter or a nonzero one turns on: \b and \b1 set bold, and \b0 clears
    // it.
    const bool on = !hasParam || param != 0;

    if (skip > 0 && cmd != Cmd::Bin) {
        --skip;
        return;
    }

    // Past the depth limit groups share their parent's state, so a destination there cannot be
    // told apart from its parent: drop the group.
    const bool destination = cmd > Cmd::Rtf && cmd <= Cmd::ShpTxt && cmd != Cmd::ListText;
    if (overflow > 0 && (destination || (cmd == Cmd::None && g.star))) {
        skipOverflowGroup();
        return;
    }

    // Inside picture data, a field instruction or the colour table (groups the text reads skip
    // whole) nothing may reach the text, the bookmarks or the document's settings: only the
    // words that fill those groups themselves count.
    if (g.hidden) {
        // Settings for the document's code page are ignored here, and words that would open text,
        // bookmarks, fields or pictures drop their whole group; other words fall through to the
        // main switch.
        switch (cmd) {
        case Cmd::Ansi:
        case Cmd::Mac:
        case Cmd::Pc:
        case Cmd::Pca:
        case Cmd::AnsiCpg:
        case Cmd::Deff:
            return;
        case Cmd::FontTbl:
        case Cmd::Pict:
        case Cmd::Field:
        case Cmd::FldRslt:
        case Cmd::BkmkStart:
        case Cmd::BkmkEnd:
        case Cmd::Result:
        case Cmd::ShpInst:
        case Cmd::ShpTxt:
        case Cmd::Shp:
        case Cmd::ShpPict:
        case Cmd::Object:
            skipGroup();
            return;
        default:
            break;
        }
    }

    switch (cmd) {
    // An unknown word right after \* at a group's start drops the group. Anywhere else, unknown
    // words are ignored.
    case Cmd::None:
        if (g.star && first)
            skipGroup();
        return;
    case Cmd::Skip:
        skipGroup();
        return;
    case Cmd::Rtf:
        return;
    case Cmd::FontTbl:
        startDest(Dest::FontTable);
        // No font is being defined until the first \f in the table.
        fontIndex = -1;
        return;
    case Cmd::ColorTbl:
        // Read by the whole read only, and never inside a bookmark's tag (whose text is its
        // name, as the text reads take it).
        if (!full || g.inTag()) {
            skipGroup();
            return;
        }
        startDest(Dest::ColorTable);
        colorR = colorG = colorB = 0;
        colorAny = false;
        return;
    case Cmd::Pict: {
        // A picture leaves kObjectChar in the text. When a picture group is open, the token's
        // offset is that group's '{', so an edit there covers the whole group.
        if (g.dest == Dest::Normal || g.dest == Dest::Discard) {
            // The picture's place in the text.
            putMain(kObjectChar, activePicGroup >= 0 ? picGroups[size_t(activePicGroup)].begin : g.begin);
        } else {
            skipGroup();
            return;
        }
        // Outside Full mode only the placeholder stays. An endOffset armed by it becomes the end
        // of the skipped group.
        if (!full) {
            skipGroup();
            if (endPending) {
                extras->endOffset = p;
                endPending = false;
            }
            return;
        }
        // In Full mode the end offset waits for the picture group to close.
        if (endPending) {
            pictEndPending = true;
            endPending = false;
        }
        Picture pic;
        pic.position = len - 1;
        pic.sourceBegin = g.begin;
        doc.pictures.append(pic);
        const int idx = int(doc.pictures.size()) - 1;
        if (activePicGroup >= 0) {
            picGroups[size_t(activePicGroup)].hasPicture = true;
            picGroups[size_t(activePicGroup)].pictures.append(idx);
            // The group ends the picture's data; a group that already closes something else
            // (the picture group itself) keeps that job and ends the data too.
            if (g.closes == State::Closes::Nothing) {
                g.closes = State::Closes::Pict;
                g.index = idx;
            }
        } else {
            // This group is the picture group: its index is the picture group's, not the picture's.
            beginPictureGroup(false);
            picGroups[size_t(activePicGroup)].hasPicture = true;
            picGroups[size_t(activePicGroup)].pictures.append(idx);
        }
        // From here the group takes hex picture data and hides what follows from the text.
        g.dest = Dest::Pict;
        g.hidden = true;
        g.ownsDest = true;
        // Nothing appends to doc.pictures while this data group is open, because a \pict in a
        // hidden group is skipped.
        pictData = &doc.pictures[idx].data;
        pictNibble = -1;
        return;
    }
    // \shppict and \object open a picture group in Full mode. \object's own text is discarded, but
    // a \result inside it switches text back on.
    case Cmd::ShpPict:
    case Cmd::Object:
        if (full)
            beginPictureGroup(false);
        if (cmd == Cmd::Object)
            startDest(Dest::Discard);
        return;
    case Cmd::NonShpPict:
        // The group is skipped entirely. In Full mode with extras, and only when no picture group
        // is active, its range is recorded as a picture group.
        if (full && extras && activePicGroup < 0)
            extras->pictureGroups.append({ g.begin, -1 }); // end filled below
        {
            const bool record = full && extras && activePicGroup < 0;
            skipGroup();
            if (record)
                extras->pictureGroups.last().second = p;
        }
        return;
    case Cmd::Result:
    // Result, shape-instruction and shape-text groups show their content as text, even inside a
    // discarded \object.
    case Cmd::ShpInst:
    case Cmd::ShpTxt:
        g.dest = Dest::Normal;
        return;
    case Cmd::Shp:
        if (full)
            beginPictureGroup(true);
        return;
    // \shprslt is skipped. A \pict found in its bytes still marks the enclosing \shp group as
    // holding a picture, so that group gets reported.
    case Cmd::ShpRslt: {
        const qsizetype from = p;
        skipGroup();
        if (activePicGroup >= 0) {
            QByteArrayView skipped(reinterpret_cast<const char*>(s + from), p - from);
            if (skipped.contains("\\pict"))
                picGroups[size_t(activePicGroup)].hasPicture = true;
        }
        return;
    }
    case Cmd::Sp:
        return;
    // Shape property names and values never reach the text.
    case Cmd::Sn:
    case Cmd::Sv:
        if (g.dest == Dest::Normal)
            startDest(Dest::Discard);
        return;
    case Cmd::Field:
        // Fields are read by the whole read only, and never inside a bookmark's tag (whose
        // text is its name, as the text reads take it).
        if (!full || g.inTag())
            return;
        // The field's result starts out empty at the current position.
        doc.fields.append(Field {});
        g.closes = State::Closes::Field;
        g.index = int(doc.fields.size()) - 1;
        openFields.push_back(g.index);
        doc.fields[g.index].resultStart = len;
        doc.fields[g.index].resultEnd = len;
        return;
    case Cmd::FldInst:
        if (!full || openFields.empty() || g.inTag()) {
            skipGroup();
            return;
        }
        startDest(Dest::FieldInst);
        return;
    case Cmd::FldRslt:
        if (g.dest != Dest::Normal && g.dest != Dest::Discard && g.dest != Dest::FieldInst) {
            // A result word inside a table, bookmark or picture is not a field result.
            return;
        }
        if (g.dest == Dest::FieldInst) {
            // A result inside the field's instruction is not shown (the text path skips the whole
            // instruction group too).
            skipGroup();
            return;
        }
        if (full && !openFields.empty()) {
            g.closes = State::Closes::FldRslt;
            g.index = openFields.back();
            doc.fields[g.index].resultStart = len;
        }
        // The result's text is shown even inside a discarded group.
        g.dest = Dest::Normal;
        return;
    case Cmd::BkmkStart:
        startDest(Dest::BookmarkStart);
        return;
    case Cmd::BkmkEnd:
        startDest(Dest::BookmarkEnd);
        return;
    case Cmd::ListText:
        return;

    case Cmd::Ansi:
        // Each of these words sets the document's code page and reloads the decoding table, unless
        // the group's font sets a code page of its own.
        doc.codePage = 1252;
        refreshCodePage();
        return;
    case Cmd::Mac:
        doc.codePage = 10000;
        refreshCodePage();
        return;
    case Cmd::Pc:
        doc.codePage = 437;
        refreshCodePage();
        return;
    case Cmd::Pca:
        doc.codePage = 850;
        refreshCodePage();
        return;
    case Cmd::AnsiCpg:
        // An unknown code page leaves the document's page as it was.
        if (hasParam && text::isKnownCodePage(param))
            doc.codePage = param;
        refreshCodePage();
        return;
    case Cmd::Deff:
        // \deff only records the font number; \plain applies it.
        doc.defaultFont = param;
        return;
    case Cmd::Uc:
        g.uc = std::clamp(param, 0, 16);
        return;
    case Cmd::U: {
        if (!hasParam)
            return;
        int v = param;
        if (v < 0)
            v += 65536;
        if (v < 0 || v > 0xFFFF)
            v = 0xFFFD;
        if (g.dest == Dest::Pict)
            return;
        put(char16_t(v), tokenBegin);
        skip = g.uc;
        return;
    }
    case Cmd::Bin: {
        // The payload is consumed raw and clipped to the input. It is stored only as picture data
        // in Full mode.
        const qint64 count = hasParam && param > 0 ? param : 0;
        const qint64 avail = n - p;
        if (count > avail)
            warn(QStringLiteral("\\bin length %1 runs past the end of the input").arg(count));
        const qint64 take = std::min(count, avail);
        if (g.dest == Dest::Pict && pictData && full)
            pictData->append(reinterpret_cast<const char*>(s + p), take);
        p += take;
        skip = 0;
        return;
    }
    case Cmd::Fcharset:
        // \fcharset gives the font a code page unless \cpg already did. fontCodePages mirrors the
        // result by font number.
        if (g.dest == Dest::FontTable && fontIndex >= 0) {
            doc.fonts[fontIndex].charset = param;
            if (!doc.fonts[fontIndex].codePage)
                doc.fonts[fontIndex].codePage = codePageForCharset(param);
            fontCodePages[doc.fonts[fontIndex].number] = doc.fonts[fontIndex].codePage;
        }
        return;
    case Cmd::Cpg:
        // A known \cpg overrides the code page derived from the charset.
        if (g.dest == Dest::FontTable && fontIndex >= 0 && text::isKnownCodePage(param)) {
            doc.fonts[fontIndex].codePage = param;
            fontCodePages[doc.fonts[fontIndex].number] = param;
        }
        return;
    case Cmd::Red:
        colorR = param;
        colorAny = true;
        return;
    case Cmd::Green:
        colorG = param;
        colorAny = true;
        return;
    case Cmd::Blue:
        colorB = param;
        colorAny = true;
        return;

    case Cmd::Par:
        if (g.dest == Dest::Normal)
            endParagraph(tokenBegin);
        return;
    case Cmd::Sect:
    case Cmd::Page:
        // \sect and \page end a paragraph only when it has text, so they add no empty paragraphs.
        if (g.dest == Dest::Normal && len > paraStart)
            endParagraph(tokenBegin);
        return;
    case Cmd::Cell:
    case Cmd::NestCell:
        if (g.dest == Dest::Normal) {
            // A cell end puts the group in a table, so the cell's paragraph is a table paragraph
            // even without \intbl.
            g.inTable = true;
            endParagraph(tokenBegin);
            ++curCell;
        }
        return;
    case Cmd::Row:
    case Cmd::NestRow:
        if (g.dest == Dest::Normal) {
            // The last cell's paragraph is usually already ended, so a row adds one only when text
            // followed it.
            if (len > paraStart)
                endParagraph(tokenBegin);
            // Rows and columns grow to the largest seen. cellRightEdges is indexed by row, is
            // capped at 100000 rows, and gets the edges collected since the row's \trowd.
            if (full && curTable >= 0) {
                Table& t = doc.tables[curTable];
                t.rows = std::max(t.rows, curRow + 1);
                t.columns = std::max(t.columns, curCell);
                if (t.cellRightEdges.size() <= curRow && curRow < 100000)
                    t.cellRightEdges.resize(curRow + 1);
                if (curRow < t.cellRightEdges.size())
                    t.cellRightEdges[curRow] = pendingEdges;
            }
            ++curRow;
            curCell = 0;
        }
        return;
    case Cmd::Line:
        put(kLineBreak, tokenBegin);
        return;
    case Cmd::Tab:
        put(u'\t', tokenBegin);
        return;
    case Cmd::EmDash:
        put(u'\u2014', tokenBegin);
        return;
    case Cmd::EnDash:
        put(u'\u2013', tokenBegin);
        return;
    case Cmd::EmSpace:
        put(u'\u2003', tokenBegin);
        return;
    case Cmd::EnSpace:
        put(u'\u2002', tokenBegin);
        return;
    case Cmd::QmSpace:
        put(u'\u2005', tokenBegin);
        return;
    case Cmd::Bullet:
        put(u'\u2022', tokenBegin);
        return;
    case Cmd::LQuote:
        put(u'\u2018', tokenBegin);
        return;
    case Cmd::RQuote:
        put(u'\u2019', tokenBegin);
        return;
    case Cmd::LDblQuote:
        put(u'\u201C', tokenBegin);
        return;
    case Cmd::RDblQuote:
        put(u'\u201D', tokenBegin);
        return;
    case Cmd::Zwj:
        put(u'\u200D', tokenBegin);
        return;
    case Cmd::Zwnj:
        put(u'\u200C', tokenBegin);
        return;
    case Cmd::LtrMark:
        put(u'\u200E', tokenBegin);
        return;
    case Cmd::RtlMark:
        put(u'\u200F', tokenBegin);
        return;

    case Cmd::Plain:
        // \plain resets character formats to the default font and switches decoding to that font's
        // code page.
        g.cf = CharFormat {};
        g.cf.font = doc.defaultFont;
        g.codePage = fontCodePages.value(doc.defaultFont, 0);
        refreshCodePage();
        cfChanged = true;
        return;
    case Cmd::B:
        g.cf.bold = on;
        cfChanged = true;
        return;
    case Cmd::I:
        g.cf.italic = on;
        cfChanged = true;
        return;
    case Cmd::Ul:
        g.cf.underline = on;
        cfChanged = true;
        return;
    case Cmd::UlNone:
        g.cf.underline = false;
        cfChanged = true;
        return;
    case Cmd::Strike:
        g.cf.strike = on;
        cfChanged = true;
        return;
    case Cmd::Super:
        g.cf.vertical = 1;
        cfChanged = true;
        return;
    case Cmd::Sub:
        g.cf.vertical = -1;
        cfChanged = true;
        return;
    case Cmd::NoSuperSub:
        g.cf.vertical = 0;
        cfChanged = true;
        return;
    case Cmd::Fs:
        // Sizes outside 1..3199 half points fall back to 24, which is 12 points.
        g.cf.halfPoints = hasParam && param > 0 && param < 3200 ? param : 24;
        cfChanged = true;
        return;
    case Cmd::F:
        // In the font table \f ends the previous name and starts a new entry, up to 4096 fonts.
        // The new font's code page is 0 until \fcharset or \cpg sets it.
        if (g.dest == Dest::FontTable) {
            if (fontIndex >= 0)
                finishFontName();
            if (doc.fonts.size() < 4096) {
                Font f;
                f.number = param;
                doc.fonts.append(f);
                fontIndex = int(doc.fonts.size()) - 1;
                fontCodePages.insert(param, 0);
            }
            return;
        }
        // In text, \f selects the font and its code page; an undefined font number gives 0, the
        // document's page.
        g.cf.font = param;
        g.codePage = fontCodePages.value(param, 0);
        refreshCodePage();
        cfChanged = true;
        return;
    case Cmd::Cf:
        // Negative colour indices become 0.
        g.cf.color = std::max(0, param);
        cfChanged = true;
        return;
    case Cmd::Highlight:
        g.cf.highlight = std::max(0, param);
        cfChanged = true;
        return;
    case Cmd::Cb:
        g.cf.background = std::max(0, param);
        cfChanged = true;
        return;

    case Cmd::Pard:
        // \pard also leaves the table, until \intbl or \cell puts the group back in one.
        g.pf = ParagraphFormat {};
        g.inTable = false;
        return;
    case Cmd::Ql:
        g.pf.alignment = Alignment::Left;
        return;
    case Cmd::Qc:
        g.pf.alignment = Alignment::Center;
        return;
    case Cmd::Qr:
        g.pf.alignment = Alignment::Right;
        return;
    case Cmd::Qj:
        g.pf.alignment = Alignment::Justify;
        return;
    case Cmd::Li:
        g.pf.leftIndent = param;
        return;
    case Cmd::Ri:
        g.pf.rightIndent = param;
        return;
    case Cmd::Fi:
        g.pf.firstIndent = param;
        return;
    case Cmd::Sb:
        g.pf.spaceBefore = param;
        return;
    case Cmd::Sa:
        g.pf.spaceAfter = param;
        return;
    case Cmd::Intbl:
        g.inTable = true;
        return;
    case Cmd::Itap:
        // \itap0 leaves the table, and any positive level is inside one.
        g.inTable = param > 0;
        return;
    case Cmd::Trowd:
        // A new row definition starts with no cell edges.
        pendingEdges.clear();
        return;
    case Cmd::Cellx:
        if (pendingEdges.size() < 1000)
            pendingEdges.append(param);
        return;

    case Cmd::PngBlip:
    case Cmd::JpegBlip:
    case Cmd::DiBitmap:
    case Cmd::WMetafile:
    case Cmd::EmfBlip:
    case Cmd::WBitmap:
    case Cmd::PicW:
    case Cmd::PicH:
    case Cmd::PicWGoal:
    case Cmd::PicHGoal:
    case Cmd::PicScaleX:
    case Cmd::PicScaleY: {
        if (g.dest != Dest::Pict || g.index < 0 || g.index >= doc.pictures.size())
            return;
        Picture& pic = doc.pictures[g.index];
        switch (cmd) {
        case Cmd::PngBlip:
            pic.kind = PictureKind::Png;
            break;
        case Cmd::JpegBlip:
            pic.kind = PictureKind::Jpeg;
            break;
        case Cmd::DiBitmap:
            pic.kind = PictureKind::Dib;
            break;
        case Cmd::WMetafile:
            pic.kind = PictureKind::Wmf;
            break;
        case Cmd::EmfBlip:
            pic.kind = PictureKind::Emf;
            break;
        case Cmd::WBitmap:
            pic.kind = PictureKind::Bitmap;
            break;
        case Cmd::PicW:
            pic.width = param;
            break;
        case Cmd::PicH:
            pic.height = param;
            break;
        case Cmd::PicWGoal:
            pic.widthGoal = param;
            break;
        case Cmd::PicHGoal:
            pic.heightGoal = param;
            break;
        case Cmd::PicScaleX:
            pic.scaleX = param;
            break;
        case Cmd::PicScaleY:
            pic.scaleY = param;
            break;
        default:
            break;
        }
        return;
    }
    }
}

} // namespace
} // namespace detail
} // namespace tw::rtf

namespace tw::rtf::detail {
namespace {

void Parser::control()
{
    // tb is the backslash's offset, used as the token's start for watched offsets.
    const qsizetype tb = p++;
    // A backslash at the very end of the input is dropped.
    if (p >= n)
        return;
    const uchar c = s[p];
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // A non-letter after the backslash makes a one-character control symbol.
    if (!alpha) {
        ++p;
        controlSymbol(c, tb);
        if (watching)
            watchAfter(p);
        return;
    }
    const qsizetype ws = p;
    while (p < n && ((s[p] >= 'a' && s[p] <= 'z') || (s[p] >= 'A' && s[p] <= 'Z')))
        ++p;
    const qsizetype wordLen = p - ws;
    bool neg = false;
    // A '-' counts as a sign only when a digit follows it.
    if (p + 1 < n && s[p] == '-' && s[p + 1] >= '0' && s[p + 1] <= '9') {
        neg = true;
        ++p;
    }
    qint64 v = 0;
    int digits = 0;
    while (p < n && s[p] >= '0' && s[p] <= '9') {
        // Only 12 digits are accumulated, so v cannot overflow, and the value is then clamped to
        // int. E.g. \li99999999999 gives 2147483647.
        if (digits < 12)
            v = v * 10 + (s[p] - '0');
        ++digits;
        ++p;
    }
    // One space after a word is its delimiter and is consumed with it.
    if (p < n && s[p] == ' ')
        ++p;
    if (neg)
        v = -v;
    v = std::clamp<qint64>(v, -2147483647LL - 1, 2147483647LL);
    // Words longer than 32 letters count as unknown without a lookup.
    const Cmd cmd = wordLen <= 32 ? words().find(reinterpret_cast<const char*>(s + ws), size_t(wordLen)) : Cmd::None;
    controlWord(cmd, digits > 0, int(v), tb);
    if (watching)
        watchAfter(p);
}

ReadResult Parser::run(const ReadOptions& o)
{
    ReadResult r;
    // Input that does not start with {\rtf returns an empty document and an error, prefixed with
    // sourceName when one is given.
    if (!looksLikeRtf(QByteArrayView(reinterpret_cast<const char*>(s), n))) {
        const QString msg = QStringLiteral("not an RTF document (it does not begin with {\\rtf)");
        r.error = o.sourceName.isEmpty() ? msg : o.sourceName + QStringLiteral(": ") + msg;
        return r;
    }
    // Offset tracking runs only when extras ask for a position.
    watching = extras && (extras->watchStart >= 0 || extras->watchEnd >= 0);
    out.begin(n);
    // Room for the usual number of runs and paragraphs at once: growing them step by step
    // would copy them into fresh memory again and again (room never used is never touched).
    if (full)
        doc.runs.reserve(n / 16);
    if (!sparse)
        doc.paragraphs.reserve(n / 256);
    doc.codePage = text::kDefaultCodePage;
    setCodePage(doc.codePage);
    stack.reserve(kMaxGroupDepth + 1);
    // Bytes before the first '{', such as the BOM or whitespace that looksLikeRtf accepts, are
    // skipped, and the root state begins at that brace.
    while (p < n && s[p] != '{')
        ++p;
    State root;
    root.begin = p;
    stack.push_back(root);
    ++p;
    // Braces open and close groups, backslashes start controls, bare line ends are ignored, and
    // everything else is a plain run. The loop ends at the root's '}', on a stop request, or at
    // the end of the input.
    while (p < n && !rootClosed && !stopped) {
        const uchar c = s[p];
        if (c == '{') {
            pushGroup();
            ++p;
        } else if (c == '}') {
            ++p;
            popGroup(p);
        } else if (c == '\\') {
            control();
        } else if (c == '\r' || c == '\n') {
            ++p;
        } else {
            plainRun();
        }
    }
    // (A reading asked to stop leaves groups open: that is no fault of the document.)
    if (!rootClosed && !stopped)
        warn(QStringLiteral("unbalanced braces: the document ends inside %1 open groups")
                 .arg(qsizetype(stack.size()) + overflow));
    else if (!stopped) {
        // After the root closes, trailing whitespace and NUL bytes pass silently, and any other
        // trailing bytes are counted in a warning.
        qsizetype q = p;
        while (q < n && (s[q] == ' ' || s[q] == '\r' || s[q] == '\n' || s[q] == '\t' || s[q] == 0))
            ++q;
        if (q < n)
            warn(QStringLiteral("%1 bytes after the document's end were ignored").arg(n - q));
    }

    // Close what is still open.
    if (stack.size() > 1 && stack.back().ownsDest && stack.back().dest != Dest::Pict) {
        // A bookmark tag cut off by the end of the input never reaches finishBookmark.
        if (stack.back().dest == Dest::BookmarkStart || stack.back().dest == Dest::BookmarkEnd)
            collect.clear(); // a tag cut off by the end of the input is not a tag
    }
    // Fields still open have their result and target finished here.
    while (!openFields.empty())
        finishField(openFields.back());
    if (extras) {
        // Offsets never found default to the root's close, or to n: a watched position past the
        // text maps to the end of the document.
        if (extras->rootClose < 0)
            extras->rootClose = n;
        if (extras->watchStart >= 0 && extras->startOffset < 0)
            extras->startOffset = extras->rootClose;
        if (extras->watchEnd >= 0 && (extras->endOffset < 0 || pictEndPending || endPending))
            if (extras->endOffset < 0 || pictEndPending)
                extras->endOffset = extras->rootClose;
    }
    // Text after the last paragraph end becomes a final paragraph that has no end character.
    if (len > paraStart && !sparse) {
        Paragraph para;
        para.start = paraStart;
        para.length = len - paraStart;
        para.format = st().pf;
        doc.paragraphs.append(para);
    }
    // take() returns only the stored units. In BookmarkText mode the text outside bookmarks is
    // absent, while r.textLength still counts every position.
    doc.text = out.take(len - gap);
    r.textLength = len;
    // Bookmarks that were never closed extend to the end of the text.
    for (Bookmark& b : doc.bookmarks)
        if (!b.closed)
            b.end = len;
    // Each run ends where the next one starts, and a trailing empty run is dropped. E.g. starts 0
    // and 7 with len 12 give lengths 7 and 5.
    for (qsizetype i = 0; i < doc.runs.size(); ++i)
        doc.runs[i].length = (i + 1 < doc.runs.size() ? doc.runs[i + 1].start : len) - doc.runs[i].start;
    if (!doc.runs.isEmpty() && doc.runs.last().length == 0)
        doc.runs.removeLast();
    // Picture groups still open extend to the end of the input. Conditional \shp groups are
    // reported only if they held a picture.
    for (PicGroup& pg : picGroups) {
        if (pg.end < 0) {
            pg.end = n;
            for (int pi : pg.pictures) {
                doc.pictures[pi].sourceBegin = pg.begin;
                doc.pictures[pi].sourceEnd = n;
            }
        }
        if (extras && (!pg.conditional || pg.hasPicture))
            extras->pictureGroups.append({ pg.begin, pg.end });
    }
    if (extras) {
        // After sorting by start, any range that starts inside the previously kept range is
        // dropped, so only the outermost groups remain. E.g. (10,90), (20,30), (95,120) keeps the
        // first and the last.
        auto& g = extras->pictureGroups;
        std::sort(g.begin(), g.end());
        QList<QPair<qsizetype, qsizetype>> outer;
        for (const auto& range : g) {
            if (!outer.isEmpty() && range.first < outer.last().second)
                continue; // inside the previous one
            outer.append(range);
        }
        g = outer;
    }
    r.document = std::move(doc);
    return r;
}

} // namespace

// Each call gets a new Parser, so all parse state except the thread's text buffer lasts for this
// one read only.
ReadResult parse(QByteArrayView rtf, const ReadOptions& options, ParseExtras* extras)
{
    Parser parser(rtf, options, extras);
    return parser.run(options);
}

} // namespace tw::rtf::detail
