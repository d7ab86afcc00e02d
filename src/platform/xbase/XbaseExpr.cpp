/*
 * Compiles xBase-style expressions over a DBF table and evaluates them record by record. compile
 * tokenizes the source, and a recursive-descent Parser builds a typed node tree in a shared
 * Program, checking operand types and size limits so that evaluation needs no type checks. An
 * Evaluation walks the tree over one Scratch, whose arena holds texts built during one run and is
 * rewound before each record; errors are kept as the first message rather than thrown. Expression
 * holds the Program and a lazily made Scratch. evaluate, test and key run one record;
 * filterRecords and orderRecords loop over a table with a Scratch of their own.
 */
#include "platform/xbase/XbaseExpr.h"

#include "platform/dbf/DbfFieldCodec.h"
#include "platform/text/CodePage.h"

#include <QChar>
#include <QDate>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace tw::xbase {

namespace codec = dbf::codec;

namespace {

// The parser refuses trees deeper than this, which also bounds the recursion of eval, since eval
// follows the tree.
constexpr int kMaxDepth = 200; // nesting of the tree
constexpr int kMaxNodes = 20000; // size of one expression
// Checked in compile before anything is tokenized.
constexpr int kMaxSourceLength = 100000;
// Concatenation and PADR/PADL widths fail above this; memo values are allowed up to 64 times it.
constexpr int kMaxString = 1 << 20; // longest character value an expression may build

// One per node kind; several spellings share an op, as TRIM and RTRIM both map to Trim, and .NOT.,
// ! and NOT() all give Not.
enum class Op {
    Const,
    Field,
    RecNo,
    Deleted,
    Today,
    Not,
    And,
    Or,
    Neg,
    Add,
    Sub,
    Mul,
    Div,
    Eq,
    ExactEq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Contains,
    Empty,
    Stod,
    Dtos,
    Trim,
    Ltrim,
    Alltrim,
    Padr,
    Padl,
    Str,
    Val,
    Upper,
    Lower,
    Len,
    Substr,
    Left,
};

// A value during evaluation. Character values point into the record, a constant or the arena.
struct V {
    // Only the member matching t is meaningful: b for Logical, n for Number and DateTime, day for
    // Date, s and len for Character.
    ValueType t = ValueType::Logical;
    bool b = false;
    // Numbers, and date-times as day numbers with the time of day as fraction, so noon is the day
    // plus 0.5; an empty date-time is -infinity.
    double n = 0;
    int day = kEmptyDay;
    // Not owned and not terminated; len gives the size, and trailing blanks count.
    const char* s = nullptr;
    int len = 0;
};

// Nodes live in Program::nodes and name their operands by index in kids; make adds a node only
// after its operands exist, so kids always have lower indices than their parent.
struct Node {
    Op op = Op::Const;
    // Result type fixed by the parser; eval relies on it instead of checking operand types.
    ValueType type = ValueType::Logical;
    int pos = 0; // source position, for messages
    // 1 for a leaf, else one more than the deepest kid.
    int depth = 1;
    // Index into Program::fields for Op::Field nodes, -1 for the rest.
    int field = -1;
    std::vector<int> kids;
    V constant;
    // For a character constant, constant.s and len are set by constant() to these bytes once the
    // node is in the vector.
    QByteArray constBytes; // storage for a character constant
};

// Names used in type-mismatch messages.
const char* typeName(ValueType t)
{
    switch (t) {
    case ValueType::Logical:
        return "Logical";
    case ValueType::Number:
        return "Numeric";
    case ValueType::Character:
        return "Character";
    case ValueType::Date:
        return "Date";
    case ValueType::DateTime:
        return "DateTime";
    }
    return "?";
}

} // namespace

// The compiled, read-only state shared by copies of an Expression: the source, the table with its
// own copy of the field list, the node tree with its root, and the code page with its case maps.
struct Program {
    QString source;
    // Null for expressions compiled without a table; then no name can resolve to a field, and run
    // passes a null record.
    const dbf::DbfTable* table = nullptr;
    std::vector<dbf::FieldDescriptor> fields;
    std::vector<Node> nodes;
    int root = -1;
    // 1252 unless a table supplies its code page; used to encode string constants and to decode
    // character results.
    int codePage = 1252;
    // Byte maps for UPPER() and LOWER(), filled from caseMaps in compile.
    std::array<unsigned char, 256> upper {};
    std::array<unsigned char, 256> lower {};
};

// What one evaluation writes: its arena for intermediate texts, its error and its record.
// Each evaluation has its own, so that copies of a compiled expression (which share the
// Program) may be evaluated on two threads at once.
struct Scratch {
    // Arena blocks of at least 64 KiB each; they are kept across evaluations and refilled from the
    // first one after resetArena.
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<int> blockSizes;
    // The block being filled and how many of its bytes are used.
    size_t blockIndex = 0;
    int blockUsed = 0;
    QString error;
    // recno and rec are the record under evaluation; Evaluation binds references to them.
    int recno = 0;
    const char* rec = nullptr;
};

// One evaluation of a program over one scratch.
struct Evaluation {
    // Binds references rather than copies, so eval reads the program directly and writes error,
    // recno and rec straight into the scratch.
    Evaluation(const Program& program, Scratch& scratch)
        : nodes(program.nodes)
        , table(program.table)
        , fields(program.fields)
        , codePage(program.codePage)
        , upper(program.upper)
        , lower(program.lower)
        , s(scratch)
        , error(scratch.error)
        , recno(scratch.recno)
        , rec(scratch.rec)
    { }

    const std::vector<Node>& nodes;
    const dbf::DbfTable* table;
    const std::vector<dbf::FieldDescriptor>& fields;
    const int codePage;
    const std::array<unsigned char, 256>& upper;
    const std::array<unsigned char, 256>& lower;
    Scratch& s;
    QString& error;
    int& recno;
    const char*& rec;

    // Called before each record. Rewinding makes every character V that points into the arena
    // stale, so results must be copied out (as evaluate and key do) before the next run.
    void resetArena()
    {
        s.blockIndex = 0;
        s.blockUsed = 0;
        error.clear();
    }
    // Bump allocation: tries the current block, moves on to later blocks when n does not fit, and
    // only then adds a block of max(n, 65536) bytes. With one 65536-byte block holding 65000
    // bytes, alloc(1000) opens a new block, and the skipped 536 bytes stay unused until the next
    // reset.
    char* alloc(int n)
    {
        // A zero-length request still gets one byte, so the pointer is a real one.
        if (n <= 0)
            n = 1;
        while (s.blockIndex < s.blocks.size()) {
            if (s.blockSizes[s.blockIndex] - s.blockUsed >= n) {
                char* p = s.blocks[s.blockIndex].get() + s.blockUsed;
                s.blockUsed += n;
                return p;
            }
            ++s.blockIndex;
            s.blockUsed = 0;
        }
        const int size = std::max(n, 1 << 16);
        s.blocks.push_back(std::make_unique<char[]>(size_t(size)));
        s.blockSizes.push_back(size);
        s.blockIndex = s.blocks.size() - 1;
        s.blockUsed = n;
        return s.blocks.back().get();
    }
    // Keeps only the first message; evaluation carries on with an empty V, and callers look at
    // error once eval returns.
    V fail(const QString& message)
    {
        if (error.isEmpty())
            error = message;
        return V {};
    }

    V eval(int index);
    bool emptyOf(const Node& n, const V& v) const;
};

namespace {

// ---------------------------------------------------------------- tokens

enum class Tok { End, Number, String, Ident, Op, LParen, RParen, Comma };

// One lexical unit; the parser reads text for matching and raw for messages and field lookup.
struct Token {
    Tok kind = Tok::End;
    QString text; // upper-cased for identifiers and operators
    QString raw;
    double number = 0;
    int pos = 0; // 1-based
};

// Splits the source into tokens and adds one End token whose pos is one past the last character,
// so "Unexpected end" points just after the text. Stops at the first error with a message that
// gives its position.
bool tokenize(QStringView s, std::vector<Token>* out, QString* error)
{
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A string runs to the next quote of the same kind, with no escapes; the other quote
            // kind can stand inside it, as in "it's".
            const int end = int(s.indexOf(c, i + 1));
            if (end < 0) {
                *error = QStringLiteral("Unterminated string at position %1").arg(i + 1);
                return false;
            }
            t.kind = Tok::String;
            t.raw = s.mid(i + 1, end - i - 1).toString();
            i = end + 1;
        } else if (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isLetter()) {
            // .T. .F. .AND. .OR. .NOT.
            int j = i + 1;
            while (j < n && s[j].isLetter())
                ++j;
            const QString word = s.mid(i + 1, j - i - 1).toString().toUpper();
            // The word must be closed by a dot, so ".AND" followed by a blank fails here.
            if (j >= n || s[j] != QLatin1Char('.')) {
                *error = QStringLiteral("Unexpected \".%1\" at position %2").arg(word).arg(i + 1);
                return false;
            }
            // .T./.Y. and .F./.N. become the identifiers TRUE and FALSE, which parseName turns
            // into constants, and .AND., .OR. and .NOT. become the plain words, so both spellings
            // parse alike.
            if (word == QLatin1String("T") || word == QLatin1String("Y")) {
                t.kind = Tok::Ident;
                t.text = QStringLiteral("TRUE");
            } else if (word == QLatin1String("F") || word == QLatin1String("N")) {
                t.kind = Tok::Ident;
                t.text = QStringLiteral("FALSE");
            } else if (word == QLatin1String("AND") || word == QLatin1String("OR") || word == QLatin1String("NOT")) {
                t.kind = Tok::Ident;
                t.text = word;
            } else {
                *error = QStringLiteral("Unknown operator \".%1.\" at position %2").arg(word).arg(i + 1);
                return false;
            }
            t.raw = s.mid(i, j + 1 - i).toString();
            i = j + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            // Digits, then at most one dot and more digits. "1.5.2" gives the number 1.5 and then
            // a second number ".2", which the parser reports as unexpected. A sign is never part
            // of the number; a leading minus is parsed as an operator.
            int j = i;
            while (j < n && s[j].isDigit())
                ++j;
            if (j < n && s[j] == QLatin1Char('.')) {
                ++j;
                while (j < n && s[j].isDigit())
                    ++j;
            }
            t.kind = Tok::Number;
            t.raw = s.mid(i, j - i).toString();
            bool ok = false;
            t.number = t.raw.toDouble(&ok);
            // Rejects a literal too large for a finite double, such as one of 400 digits.
            if (!ok || !std::isfinite(t.number)) {
                *error = QStringLiteral("Bad number \"%1\" at position %2").arg(t.raw).arg(i + 1);
                return false;
            }
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
                ++j;
            t.kind = Tok::Ident;
            t.raw = s.mid(i, j - i).toString();
            // Matching uses the upper-cased text, while raw keeps the spelling for field lookup
            // and messages.
            t.text = t.raw.toUpper();
            i = j;
        } else if (c == QLatin1Char('(')) {
            t.kind = Tok::LParen;
            t.raw = QStringLiteral("(");
            ++i;
        } else if (c == QLatin1Char(')')) {
            t.kind = Tok::RParen;
            t.raw = QStringLiteral(")");
            ++i;
        } else if (c == QLatin1Char(',')) {
            t.kind = Tok::Comma;
            t.raw = QStringLiteral(",");
            ++i;
        } else {
            // Two-character operators are tried first, so "<=" is not read as "<" followed by "=".
            static const char* const ops[]
                = { "==", "<>", "!=", "<=", ">=", "=", "#", "<", ">", "$", "+", "-", "*", "/", "!" };
            bool found = false;
            for (const char* op : ops) {
                const QLatin1StringView v(op);
                if (s.mid(i).startsWith(v)) {
                    t.kind = Tok::Op;
                    t.text = QString(v);
                    t.raw = t.text;
                    i += int(v.size());
                    found = true;
                    break;
                }
            }
            if (!found) {
                *error = QStringLiteral("Unexpected character \"%1\" at position %2").arg(c).arg(i + 1);
                return false;
            }
        }
        out->push_back(std::move(t));
    }
    Token end;
    end.pos = n + 1;
    out->push_back(end);
    return true;
}

// ---------------------------------------------------------------- parser

class Parser {
public:
    // Parses by precedence, lowest first: OR, AND, NOT, comparison, + and -, * and /, unary sign,
    // primary. Each level returns a node index, or -1 after setError; the first error wins, and
    // every caller stops as soon as it sees -1.
    Parser(Program& prog, std::vector<Token> toks)
        : p(prog)
        , t(std::move(toks))
    { }

    // Input that parses but leaves tokens over, as in "A B", is still an error.
    int parse(QString* error)
    {
        const int root = parseOr();
        if (root >= 0 && cur().kind != Tok::End)
            setError(QStringLiteral("Unexpected \"%1\"").arg(cur().raw), cur().pos);
        if (!err.isEmpty()) {
            *error = err;
            return -1;
        }
        return root;
    }

private:
    Program& p;
    std::vector<Token> t;
    // Index of the current token; parsing stops at the End token at the back, so cur() stays in
    // bounds.
    size_t i = 0;
    // Counts recursion through NOT, signs, parentheses and calls before their operands are built,
    // when make cannot yet see the depth, so 201 nested parentheses fail before the stack grows
    // further.
    int nesting = 0;
    QString err;

    const Token& cur() const { return t[i]; }
    bool isWord(const char* w) const { return cur().kind == Tok::Ident && cur().text == QLatin1String(w); }
    bool isOp(const char* o) const { return cur().kind == Tok::Op && cur().text == QLatin1String(o); }

    // Formats "message at position p" once only; returns -1 so callers can return its result
    // directly.
    int setError(const QString& msg, int pos)
    {
        if (err.isEmpty())
            err = QStringLiteral("%1 at position %2").arg(msg).arg(pos);
        return -1;
    }

    // Adds a node after its kids, taking depth from them; fails when the program already has
    // kMaxNodes nodes or the new depth passes kMaxDepth.
    int make(Op op, ValueType type, int pos, std::vector<int> kids = {})
    {
        if (int(p.nodes.size()) >= kMaxNodes)
            return setError(QStringLiteral("Expression is too long"), pos);
        Node n;
        n.op = op;
        n.type = type;
        n.pos = pos;
        for (int k : kids)
            n.depth = std::max(n.depth, p.nodes[size_t(k)].depth + 1);
        if (n.depth > kMaxDepth)
            return setError(QStringLiteral("Expression is nested too deeply"), pos);
        n.kids = std::move(kids);
        p.nodes.push_back(std::move(n));
        return int(p.nodes.size()) - 1;
    }
    ValueType typeOf(int n) const { return p.nodes[size_t(n)].type; }

    int mismatch(const QString& what, int a, int b, int pos)
    {
        return setError(QStringLiteral("Type mismatch: %1 %2 and %3")
                            .arg(what, QLatin1String(typeName(typeOf(a))), QLatin1String(typeName(typeOf(b)))),
            pos);
    }

    // One level of a logical operator chain: OR over AND terms, AND over NOT terms.
    int parseLogicalChain(const char* word, Op op, int (Parser::*operand)())
    {
        // Left-associative: "A OR B OR C" builds Or(Or(A, B), C).
        int left = (this->*operand)();
        while (left >= 0 && isWord(word)) {
            const int pos = cur().pos;
            ++i;
            const int right = (this->*operand)();
            if (right < 0)
                return -1;
            // Both sides must be logical; the message names both types, as in "OR needs logical
            // operands, not Numeric and Logical".
            if (typeOf(left) != ValueType::Logical || typeOf(right) != ValueType::Logical)
                return mismatch(
                    QStringLiteral("%1 needs logical operands, not").arg(QLatin1String(word)), left, right, pos);
            left = make(op, ValueType::Logical, pos, { left, right });
        }
        return left;
    }

    int parseOr() { return parseLogicalChain("OR", Op::Or, &Parser::parseAnd); }

    int parseAnd() { return parseLogicalChain("AND", Op::And, &Parser::parseNot); }

    int parseNot()
    {
        // NOT, .NOT. and ! form one prefix operator that binds tighter than AND but looser than
        // comparisons, so "NOT A = B" means NOT (A = B); recursion allows NOT NOT X.
        if (isWord("NOT") || isOp("!")) {
            const int pos = cur().pos;
            ++i;
            if (++nesting > kMaxDepth)
                return setError(QStringLiteral("Expression is nested too deeply"), pos);
            const int operand = parseNot();
            --nesting;
            if (operand < 0)
                return -1;
            if (typeOf(operand) != ValueType::Logical)
                return setError(QStringLiteral("Type mismatch: NOT needs a logical operand, not %1")
                                    .arg(QLatin1String(typeName(typeOf(operand)))),
                    pos);
            return make(Op::Not, ValueType::Logical, pos, { operand });
        }
        return parseCompare();
    }

    int parseCompare()
    {
        int left = parseAdd();
        // Chains left to right, so "A < B = .T." parses as (A < B) = .T.; an operator that is not
        // a comparison ends the loop and is left for the caller.
        while (left >= 0 && cur().kind == Tok::Op) {
            const QString o = cur().text;
            Op op;
            if (o == QLatin1String("="))
                op = Op::Eq;
            else if (o == QLatin1String("=="))
                op = Op::ExactEq;
            else if (o == QLatin1String("<>") || o == QLatin1String("#") || o == QLatin1String("!="))
                op = Op::Ne;
            else if (o == QLatin1String("<"))
                op = Op::Lt;
            else if (o == QLatin1String(">"))
                op = Op::Gt;
            else if (o == QLatin1String("<="))
                op = Op::Le;
            else if (o == QLatin1String(">="))
                op = Op::Ge;
            else if (o == QLatin1String("$"))
                op = Op::Contains;
            else
                break;
            const int pos = cur().pos;
            ++i;
            const int right = parseAdd();
            if (right < 0)
                return -1;
            const ValueType a = typeOf(left), b = typeOf(right);
            if (op == Op::Contains) {
                if (a != ValueType::Character || b != ValueType::Character)
                    return mismatch(QStringLiteral("$ needs character operands, not"), left, right, pos);
            } else {
                // Date and DateTime may be compared with each other; every other pair must be of
                // one type.
                const bool dates = (a == ValueType::Date || a == ValueType::DateTime)
                    && (b == ValueType::Date || b == ValueType::DateTime);
                if (a != b && !dates)
                    return mismatch(QStringLiteral("cannot compare"), left, right, pos);
            }
            left = make(op, ValueType::Logical, pos, { left, right });
        }
        return left;
    }

    int parseAdd()
    {
        int left = parseMul();
        while (left >= 0 && (isOp("+") || isOp("-"))) {
            const bool plus = cur().text == QLatin1String("+");
            const int pos = cur().pos;
            ++i;
            const int right = parseMul();
            if (right < 0)
                return -1;
            const ValueType a = typeOf(left), b = typeOf(right);
            // Result types: number with number gives Number, text + text and text - text give
            // Character, a date or date-time plus or minus a number keeps its type, number + date
            // gives the date's type, and the difference of two dates of one type is a Number.
            // Anything else is a mismatch.
            ValueType r;
            if (a == ValueType::Number && b == ValueType::Number)
                r = ValueType::Number;
            else if (a == ValueType::Character && b == ValueType::Character)
                r = ValueType::Character;
            else if ((a == ValueType::Date || a == ValueType::DateTime) && b == ValueType::Number)
                r = a;
            else if (plus && a == ValueType::Number && (b == ValueType::Date || b == ValueType::DateTime))
                r = b;
            else if (!plus && a == b && (a == ValueType::Date || a == ValueType::DateTime))
                r = ValueType::Number;
            else
                return mismatch(
                    plus ? QStringLiteral("cannot add") : QStringLiteral("cannot subtract"), left, right, pos);
            left = make(plus ? Op::Add : Op::Sub, r, pos, { left, right });
        }
        return left;
    }

    int parseMul()
    {
        int left = parseUnary();
        while (left >= 0 && (isOp("*") || isOp("/"))) {
            const bool mul = cur().text == QLatin1String("*");
            const int pos = cur().pos;
            ++i;
            const int right = parseUnary();
            if (right < 0)
                return -1;
            if (typeOf(left) != ValueType::Number || typeOf(right) != ValueType::Number)
                return mismatch(
                    mul ? QStringLiteral("cannot multiply") : QStringLiteral("cannot divide"), left, right, pos);
            left = make(mul ? Op::Mul : Op::Div, ValueType::Number, pos, { left, right });
        }
        return left;
    }

    int parseUnary()
    {
        if (isOp("-") || isOp("+")) {
            const bool neg = cur().text == QLatin1String("-");
            const int pos = cur().pos;
            ++i;
            if (++nesting > kMaxDepth)
                return setError(QStringLiteral("Expression is nested too deeply"), pos);
            const int operand = parseUnary();
            --nesting;
            if (operand < 0)
                return -1;
            if (typeOf(operand) != ValueType::Number)
                return setError(QStringLiteral("Type mismatch: sign before a %1 value")
                                    .arg(QLatin1String(typeName(typeOf(operand)))),
                    pos);
            // A leading + leaves the operand's own node; only - makes a Neg node.
            return neg ? make(Op::Neg, ValueType::Number, pos, { operand }) : operand;
        }
        return parsePrimary();
    }

    // Makes a Const node; for Character the stored V is pointed at the node's own bytes, not at
    // the caller's.
    int constant(V v, int pos, QByteArray bytes = {})
    {
        const int n = make(Op::Const, v.t, pos);
        if (n < 0)
            return -1;
        Node& node = p.nodes[size_t(n)];
        node.constBytes = std::move(bytes);
        node.constant = v;
        if (v.t == ValueType::Character) {
            node.constant.s = node.constBytes.constData();
            node.constant.len = int(node.constBytes.size());
        }
        return n;
    }

    int parsePrimary()
    {
        const Token tok = cur();
        switch (tok.kind) {
        case Tok::Number: {
            ++i;
            V v;
            v.t = ValueType::Number;
            v.n = tok.number;
            return constant(v, tok.pos);
        }
        case Tok::String: {
            ++i;
            V v;
            v.t = ValueType::Character;
            // String constants are encoded into the code page once here, so they compare byte for
            // byte with field bytes.
            return constant(v, tok.pos, text::encode(tok.raw, p.codePage));
        }
        case Tok::LParen: {
            ++i;
            if (++nesting > kMaxDepth)
                return setError(QStringLiteral("Expression is nested too deeply"), tok.pos);
            // Parentheses make no node of their own; they only restart precedence at OR.
            const int inner = parseOr();
            --nesting;
            if (inner < 0)
                return -1;
            if (cur().kind != Tok::RParen)
                return setError(QStringLiteral("Missing closing parenthesis"), cur().pos);
            ++i;
            return inner;
        }
        case Tok::Ident:
            return parseName();
        case Tok::End:
            return setError(QStringLiteral("Unexpected end of expression"), tok.pos);
        default:
            return setError(QStringLiteral("Unexpected \"%1\"").arg(tok.raw), tok.pos);
        }
    }

    // A name is a logical constant, a function call when "(" follows, or a field of the table;
    // anything else is unknown.
    int parseName()
    {
        const Token tok = cur();
        ++i;
        if (tok.text == QLatin1String("TRUE") || tok.text == QLatin1String("FALSE")) {
            V v;
            v.t = ValueType::Logical;
            v.b = tok.text == QLatin1String("TRUE");
            return constant(v, tok.pos);
        }
        // A bare AND or OR where an operand should stand, as in "A AND AND B".
        if (tok.text == QLatin1String("AND") || tok.text == QLatin1String("OR"))
            return setError(QStringLiteral("Unexpected \"%1\"").arg(tok.raw), tok.pos);
        if (cur().kind == Tok::LParen)
            return parseCall(tok);
        if (p.table) {
            // Looks the field up by its raw spelling.
            const int f = p.table->fieldIndex(tok.raw);
            if (f >= 0) {
                const dbf::FieldDescriptor& fd = p.fields[size_t(f)];
                ValueType type;
                // Field type letters map onto the value types; any other letter is read as
                // Character, where eval reads memos through isMemo().
                switch (fd.type) {
                case 'N':
                case 'F':
                case 'I':
                case 'B':
                case 'Y':
                    type = ValueType::Number;
                    break;
                case 'L':
                    type = ValueType::Logical;
                    break;
                case 'D':
                    type = ValueType::Date;
                    break;
                case 'T':
                    type = ValueType::DateTime;
                    break;
                default:
                    type = ValueType::Character;
                    break;
                }
                const int n = make(Op::Field, type, tok.pos);
                if (n >= 0)
                    p.nodes[size_t(n)].field = f;
                return n;
            }
        }
        return setError(QStringLiteral("Unknown name \"%1\"").arg(tok.raw), tok.pos);
    }

    int parseCall(const Token& name)
    {
        // The "(" is current here, since parseName calls this only when it sees one.
        ++i; // (
        if (++nesting > kMaxDepth)
            return setError(QStringLiteral("Expression is nested too deeply"), name.pos);
        std::vector<int> args;
        if (cur().kind != Tok::RParen) {
            while (true) {
                const int a = parseOr();
                if (a < 0)
                    return -1;
                args.push_back(a);
                if (cur().kind == Tok::Comma) {
                    ++i;
                    continue;
                }
                break;
            }
        }
        --nesting;
        if (cur().kind != Tok::RParen)
            return setError(QStringLiteral("Missing closing parenthesis"), cur().pos);
        ++i;

        const QString& fn = name.text;
        using VT = ValueType;
        struct Spec {
            const char* name;
            Op op;
            int minArgs, maxArgs;
            VT result;
        };
        static const Spec specs[] = {
            { "EMPTY", Op::Empty, 1, 1, VT::Logical },
            { "STOD", Op::Stod, 1, 1, VT::Date },
            { "DTOS", Op::Dtos, 1, 1, VT::Character },
            { "TRIM", Op::Trim, 1, 1, VT::Character },
            { "RTRIM", Op::Trim, 1, 1, VT::Character },
            { "LTRIM", Op::Ltrim, 1, 1, VT::Character },
            { "ALLTRIM", Op::Alltrim, 1, 1, VT::Character },
            { "PADR", Op::Padr, 2, 3, VT::Character },
            { "PADL", Op::Padl, 2, 3, VT::Character },
            { "STR", Op::Str, 1, 3, VT::Character },
            { "VAL", Op::Val, 1, 1, VT::Number },
            { "UPPER", Op::Upper, 1, 1, VT::Character },
            { "LOWER", Op::Lower, 1, 1, VT::Character },
            { "LEN", Op::Len, 1, 1, VT::Number },
            { "SUBSTR", Op::Substr, 2, 3, VT::Character },
            { "LEFT", Op::Left, 2, 2, VT::Character },
            { "RECNO", Op::RecNo, 0, 0, VT::Number },
            { "DELETED", Op::Deleted, 0, 0, VT::Logical },
            { "DATE", Op::Today, 0, 0, VT::Date },
            { "NOT", Op::Not, 1, 1, VT::Logical },
        };
        // Searches every spec by the upper-cased name; the names are distinct, so at most one
        // matches.
        const Spec* spec = nullptr;
        for (const Spec& s : specs)
            if (fn == QLatin1String(s.name))
                spec = &s;
        if (!spec)
            return setError(QStringLiteral("Unknown function \"%1\"").arg(name.raw), name.pos);
        if (int(args.size()) < spec->minArgs || int(args.size()) > spec->maxArgs)
            return setError(QStringLiteral("Wrong number of arguments for %1()").arg(fn), name.pos);
        // Checks argument k against the allowed types; an optional argument that is absent passes,
        // so PADR(x, 10) needs no third.
        auto need = [&](size_t k, std::initializer_list<VT> allowed) {
            if (k >= args.size())
                return true;
            for (VT a : allowed)
                if (typeOf(args[k]) == a)
                    return true;
            setError(QStringLiteral("Type mismatch: argument %1 of %2() is %3")
                         .arg(k + 1)
                         .arg(fn, QLatin1String(typeName(typeOf(args[k])))),
                p.nodes[size_t(args[k])].pos);
            return false;
        };
        bool ok = true;
        switch (spec->op) {
        case Op::Stod:
        case Op::Trim:
        case Op::Ltrim:
        case Op::Alltrim:
        case Op::Val:
        case Op::Upper:
        case Op::Lower:
        case Op::Len:
            ok = need(0, { VT::Character });
            break;
        case Op::Dtos:
            ok = need(0, { VT::Date, VT::DateTime });
            break;
        case Op::Padr:
        case Op::Padl:
            ok = need(0, { VT::Character }) && need(1, { VT::Number }) && need(2, { VT::Character });
            break;
        case Op::Str:
            // STR also takes a logical, which it prints as 1 or 0.
            ok = need(0, { VT::Number, VT::Logical }) && need(1, { VT::Number }) && need(2, { VT::Number });
            break;
        case Op::Substr:
        case Op::Left:
            ok = need(0, { VT::Character }) && need(1, { VT::Number }) && need(2, { VT::Number });
            break;
        case Op::Not:
            ok = need(0, { VT::Logical });
            break;
        default:
            break;
        }
        if (!ok)
            return -1;
        // Arguments become kids in source order, and eval reads them by position.
        return make(spec->op, spec->result, name.pos, std::move(args));
    }
};

// ---------------------------------------------------------------- helpers

int cmpPadded(const char* a, int la, const char* b, int lb)
{
    // Compares as unsigned bytes through memcmp, then treats the shorter side as padded with
    // blanks: "AB" against "AB  " is 0, and "AB" against "ABC" is -1, since C is above a blank.
    const int n = std::min(la, lb);
    const int c = n > 0 ? std::memcmp(a, b, size_t(n)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    // The shorter one compares as if padded with blanks.
    for (int k = n; k < la; ++k)
        if (a[k] != ' ')
            return static_cast<unsigned char>(a[k]) < ' ' ? -1 : 1;
    // For leftover bytes of b the signs flip: a byte of b above a blank makes a the smaller.
    for (int k = n; k < lb; ++k)
        if (b[k] != ' ')
            return static_cast<unsigned char>(b[k]) < ' ' ? 1 : -1;
    return 0;
}

// Puts Date and DateTime on one scale, the day number, so mixed comparisons work; an empty date
// becomes -infinity, like an empty date-time.
double asDateTime(const V& v)
{
    if (v.t == ValueType::Date)
        return v.day == kEmptyDay ? -std::numeric_limits<double>::infinity() : double(v.day);
    return v.n;
}

// Formats like xBase STR(): right-aligned in width, rounded to dec decimals, stars on overflow.
QByteArray strOf(double x, int width, int dec)
{
    // Rounds to dec decimals; a result made only of a minus, zeros and a dot is negative zero and
    // loses its sign, so -0.001 with dec 2 gives "-0.00" and then "0.00".
    QByteArray s = QByteArray::number(x, 'f', dec);
    if (s.startsWith("-") && s.count('0') + s.count('.') + 1 == s.size())
        s.remove(0, 1); // -0
    // Drops as many decimals as the excess width: 123.456 with width 6 and dec 3 gives "123.456",
    // 7 long, so 2 decimals are kept and "123.46" fits.
    if (s.size() > width && dec > 0) {
        // Drop decimals before giving up.
        const int keep = std::max(0, dec - int(s.size() - width));
        s = QByteArray::number(x, 'f', keep);
    }
    // Still too wide: the whole field becomes stars.
    if (s.size() > width)
        return QByteArray(width, '*');
    return QByteArray(width - s.size(), ' ') + s;
}

} // namespace

// ---------------------------------------------------------------- evaluation

bool Evaluation::emptyOf(const Node& n, const V& v) const
{
    // Empty means false, zero, an empty date, a non-finite date-time, or text made only of blanks,
    // tabs, line breaks and zero bytes; text of length zero is empty.
    switch (v.t) {
    case ValueType::Logical:
        return !v.b;
    case ValueType::Number:
        return v.n == 0;
    case ValueType::Date:
        return v.day == kEmptyDay;
    case ValueType::DateTime:
        return !std::isfinite(v.n);
    case ValueType::Character:
        for (int k = 0; k < v.len; ++k)
            if (v.s[k] != ' ' && v.s[k] != '\t' && v.s[k] != '\r' && v.s[k] != '\n' && v.s[k] != '\0')
                return false;
        Q_UNUSED(n);
        return true;
    }
    return true;
}

// Evaluates node index recursively and trusts the parser's types. Errors go to error, and the V
// returned after a failure is an empty one that callers must not use.
V Evaluation::eval(int index)
{
    const Node& n = nodes[size_t(index)];
    V r;
    // r starts with the node's type, so each case fills only its own member.
    r.t = n.type;
    switch (n.op) {
    case Op::Const:
        return n.constant;
    case Op::Field: {
        const dbf::FieldDescriptor& f = fields[size_t(n.field)];
        // Fails instead of reading when no record is set.
        if (!rec)
            return fail(QStringLiteral("No record to evaluate on"));
        const char* raw = rec + f.offset;
        switch (n.type) {
        case ValueType::Number:
            // An unreadable number counts as 0 rather than failing the evaluation.
            if (!codec::decodeNumber(f, raw, &r.n))
                r.n = 0;
            return r;
        case ValueType::Logical:
            // True only when decodeLogical reports 1; any other result reads as false.
            r.b = codec::decodeLogical(raw) == 1;
            return r;
        case ValueType::Date:
            r.day = codec::decodeDay(f, raw);
            return r;
        case ValueType::DateTime:
            // An unreadable date-time becomes -infinity, the empty date-time that EMPTY() and
            // comparisons expect.
            if (!codec::decodeDateTime(f, raw, &r.n))
                r.n = -std::numeric_limits<double>::infinity();
            return r;
        case ValueType::Character:
            // Memo text is copied into the arena so the V stays valid after the QByteArray is
            // gone.
            if (f.isMemo()) {
                dbf::Error e;
                const QByteArray m = table->memo(recno, n.field, &e);
                if (!e.ok())
                    return fail(e.message);
                // Caps memos at 64 MiB, which keeps int(m.size()) and the arena request in range.
                if (m.size() > kMaxString * 64)
                    return fail(QStringLiteral("Memo too large to evaluate"));
                char* p = alloc(int(m.size()));
                std::memcpy(p, m.constData(), size_t(m.size()));
                r.s = p;
                r.len = int(m.size());
                return r;
            }
            // Other fields point straight into the record, trailing blanks included, with no copy.
            r.s = raw;
            r.len = f.length;
            return r;
        }
        return r;
    }
    case Op::RecNo:
        r.n = recno;
        return r;
    case Op::Deleted:
        // A record counts as deleted when its first byte is '*'.
        r.b = rec && rec[0] == '*';
        return r;
    case Op::Today:
        // Read from the clock at each evaluation, so records evaluated across midnight may see
        // different days.
        r.day = dbf::dayNumber(QDate::currentDate());
        return r;
    case Op::Not:
        r.b = !eval(n.kids[0]).b;
        return r;
    case Op::And:
        // C++ && and || skip the right side, so an error there cannot arise once the left side
        // decides.
        r.b = eval(n.kids[0]).b && eval(n.kids[1]).b;
        return r;
    case Op::Or:
        r.b = eval(n.kids[0]).b || eval(n.kids[1]).b;
        return r;
    case Op::Neg:
        r.n = -eval(n.kids[0]).n;
        return r;
    case Op::Add:
    case Op::Sub: {
        const V a = eval(n.kids[0]);
        const V b = eval(n.kids[1]);
        const bool plus = n.op == Op::Add;
        if (n.type == ValueType::Character) {
            // Summed in long so two lengths near kMaxString cannot overflow int before the check.
            const long total = long(a.len) + b.len;
            if (total > kMaxString)
                return fail(QStringLiteral("Character value too long"));
            char* p = alloc(int(total));
            if (plus) {
                std::memcpy(p, a.s, size_t(a.len));
                std::memcpy(p + a.len, b.s, size_t(b.len));
            } else {
                // a - b: the trailing blanks of a move to the end.
                const int at = codec::trimmedLength(a.s, a.len);
                std::memcpy(p, a.s, size_t(at));
                std::memcpy(p + at, b.s, size_t(b.len));
                std::memset(p + at + b.len, ' ', size_t(a.len - at));
            }
            r.s = p;
            r.len = int(total);
            return r;
        }
        if (n.type == ValueType::Number) {
            // A Number result comes from two numbers, two dates (0 when either is empty) or two
            // date-times (in seconds).
            if (a.t == ValueType::Number)
                r.n = plus ? a.n + b.n : a.n - b.n;
            else if (a.t == ValueType::Date)
                r.n = (a.day == kEmptyDay || b.day == kEmptyDay) ? 0 : double(a.day) - double(b.day);
            else
                r.n = (a.n - b.n) * 86400.0; // date-times differ in seconds
            return r;
        }
        // d is the date side and k the number on either side; the parser lets only date - number
        // through for subtraction, so negating k gives the right direction.
        const V& d = a.t == ValueType::Number ? b : a;
        const double k = a.t == ValueType::Number ? a.n : b.n;
        const double delta = plus ? k : -k;
        if (n.type == ValueType::Date) {
            // An empty date stays empty.
            if (d.day == kEmptyDay)
                return d;
            // Fractions of days are cut toward zero: date + 1.9 adds one day, date - 1.9 takes one
            // away.
            const double day = double(d.day) + std::trunc(delta);
            // A day number outside this range is refused.
            if (day < -693593 || day > 2958465)
                return fail(QStringLiteral("Date out of range"));
            r.day = int(day);
            return r;
        }
        // Date-times move by seconds: dt + 3600 is one hour later, dt - 86400 one day earlier.
        r.n = d.n + delta / 86400.0;
        return r;
    }
    case Op::Mul:
    case Op::Div: {
        const V a = eval(n.kids[0]);
        const V b = eval(n.kids[1]);
        if (n.op == Op::Mul) {
            r.n = a.n * b.n;
        } else {
            // Division by zero fails; the other arithmetic here is not checked.
            if (b.n == 0)
                return fail(QStringLiteral("Division by zero"));
            r.n = a.n / b.n;
        }
        return r;
    }
    case Op::Eq:
    case Op::ExactEq:
    case Op::Ne:
    case Op::Lt:
    case Op::Gt:
    case Op::Le:
    case Op::Ge: {
        const V a = eval(n.kids[0]);
        const V b = eval(n.kids[1]);
        int c = 0;
        if (a.t == ValueType::Character) {
            if (n.op == Op::Eq || n.op == Op::Ne) {
                // Like SET EXACT OFF: the left side matches when it begins with the right side.
                const int rl = n.op == Op::Eq || n.op == Op::Ne ? b.len : 0;
                // Only the first b.len bytes of a are compared, so "ABCD" = "AB" is true, "AB" =
                // "ABCD" is false because "AB  " differs from "ABCD", and an empty right side
                // matches everything.
                c = cmpPadded(a.s, std::min(a.len, rl), b.s, rl);
            } else {
                // == and the ordering operators compare full lengths with blank padding, so "AB"
                // == "AB  " is true.
                c = cmpPadded(a.s, a.len, b.s, b.len);
            }
        } else if (a.t == ValueType::Number) {
            c = a.n < b.n ? -1 : (a.n > b.n ? 1 : 0);
        } else if (a.t == ValueType::Logical) {
            // .F. sorts before .T.
            c = int(a.b) - int(b.b);
        } else if (a.t == ValueType::Date && b.t == ValueType::Date) {
            c = a.day < b.day ? -1 : (a.day > b.day ? 1 : 0);
        } else {
            // Mixed Date and DateTime compare as day numbers through asDateTime.
            const double x = asDateTime(a), y = asDateTime(b);
            c = x < y ? -1 : (x > y ? 1 : 0);
        }
        switch (n.op) {
        case Op::Eq:
        case Op::ExactEq:
            r.b = c == 0;
            break;
        case Op::Ne:
            r.b = c != 0;
            break;
        case Op::Lt:
            r.b = c < 0;
            break;
        case Op::Gt:
            r.b = c > 0;
            break;
        case Op::Le:
            r.b = c <= 0;
            break;
        default:
            r.b = c >= 0;
            break;
        }
        return r;
    }
    case Op::Contains: {
        const V a = eval(n.kids[0]);
        const V b = eval(n.kids[1]);
        // a $ b is true when a occurs within b; an empty a is never contained.
        r.b = a.len > 0 && a.len <= b.len && memmem(b.s, size_t(b.len), a.s, size_t(a.len)) != nullptr;
        return r;
    }
    case Op::Empty: {
        const Node& arg = nodes[size_t(n.kids[0])];
        // A memo field is tested through the table without reading its text into the arena.
        if (arg.op == Op::Field && fields[size_t(arg.field)].isMemo()) {
            r.b = table->memoIsEmpty(recno, arg.field);
            return r;
        }
        r.b = emptyOf(arg, eval(n.kids[0]));
        return r;
    }
    case Op::Stod: {
        const V a = eval(n.kids[0]);
        dbf::FieldDescriptor f;
        f.type = 'D';
        f.length = 8;
        // Reads the first eight bytes as an eight-byte date field would; shorter text gives an
        // empty date.
        r.day = a.len >= 8 ? codec::decodeDay(f, a.s) : kEmptyDay;
        return r;
    }
    case Op::Dtos: {
        const V a = eval(n.kids[0]);
        int day = a.day;
        // A date-time uses its day part, and -infinity becomes the empty date.
        if (a.t == ValueType::DateTime)
            day = std::isfinite(a.n) ? int(std::floor(a.n)) : kEmptyDay;
        char* p = alloc(8);
        if (day == kEmptyDay) {
            // An empty date prints as eight blanks.
            std::memset(p, ' ', 8);
        } else {
            const QDate d = dbf::dateFromDayNumber(day);
            // Padded or cut to exactly eight bytes, so the copy below stays in range.
            const QByteArray s = d.toString(QStringLiteral("yyyyMMdd")).toLatin1().leftJustified(8, ' ', true);
            std::memcpy(p, s.constData(), 8);
        }
        r.s = p;
        r.len = 8;
        return r;
    }
    case Op::Trim:
    case Op::Ltrim:
    case Op::Alltrim: {
        V a = eval(n.kids[0]);
        // TRIM and ALLTRIM cut trailing blanks through trimmedLength; LTRIM and ALLTRIM then skip
        // leading blanks by moving the pointer, so nothing is copied.
        if (n.op != Op::Ltrim)
            a.len = codec::trimmedLength(a.s, a.len);
        if (n.op != Op::Trim) {
            while (a.len > 0 && a.s[0] == ' ') {
                ++a.s;
                --a.len;
            }
        }
        return a;
    }
    case Op::Padr:
    case Op::Padl: {
        const V a = eval(n.kids[0]);
        const V w = eval(n.kids[1]);
        char fill = ' ';
        if (n.kids.size() > 2) {
            // Only the first byte of the fill argument is used; an empty one keeps the blank.
            const V f = eval(n.kids[2]);
            if (f.len > 0)
                fill = f.s[0];
        }
        // !(w.n >= 0) also catches NaN.
        if (!(w.n >= 0) || w.n > kMaxString)
            return fail(
                QStringLiteral("Width %1 out of range in %2()").arg(w.n).arg(n.op == Op::Padr ? "PADR" : "PADL"));
        const int width = int(w.n);
        char* p = alloc(width);
        // When cutting, PADR keeps the leftmost bytes and PADL the rightmost: PADR("ABCDE", 3)
        // gives "ABC" and PADL("ABCDE", 3) gives "CDE".
        const int take = std::min(a.len, width);
        if (n.op == Op::Padr) {
            std::memcpy(p, a.s, size_t(take));
            std::memset(p + take, fill, size_t(width - take));
        } else {
            std::memset(p, fill, size_t(width - take));
            std::memcpy(p + width - take, a.s + (a.len - take), size_t(take));
        }
        r.s = p;
        r.len = width;
        return r;
    }
    case Op::Str: {
        const V a = eval(n.kids[0]);
        // Logicals print as 1 or 0.
        const double x = a.t == ValueType::Logical ? (a.b ? 1.0 : 0.0) : a.n;
        // Without more arguments the width is 10 and there are no decimals.
        int width = 10, dec = 0;
        if (n.kids.size() > 1) {
            const double w = eval(n.kids[1]).n;
            // Width must be 1 to 255; NaN fails the first test.
            if (!(w >= 1) || w > 255)
                return fail(QStringLiteral("Width %1 out of range in STR()").arg(w));
            width = int(w);
        }
        if (n.kids.size() > 2) {
            const double dd = eval(n.kids[2]).n;
            // Decimals must be 0 to 18; NaN fails the first test.
            if (!(dd >= 0) || dd > 18)
                return fail(QStringLiteral("Decimals %1 out of range in STR()").arg(dd));
            dec = int(dd);
        }
        char* p = alloc(width);
        // Whole numbers below 1e15 skip strOf. llround rounds (2.5 gives 3), digits are written
        // backwards into buf and copied right-aligned: STR(-42, 5) gives "  -42", while -12345 in
        // width 5 needs 6 bytes and gives "*****".
        if (dec == 0 && std::fabs(x) < 1e15) {
            // Fast path for whole numbers.
            long long v = std::llround(x);
            char buf[24];
            int k = 0;
            const bool neg = v < 0;
            // Negating in unsigned arithmetic stays defined for every long long value.
            unsigned long long u = neg ? 0ULL - (unsigned long long)v : (unsigned long long)v;
            do {
                buf[k++] = char('0' + u % 10);
                u /= 10;
            } while (u);
            if (neg)
                buf[k++] = '-';
            if (k > width) {
                std::memset(p, '*', size_t(width));
            } else {
                std::memset(p, ' ', size_t(width - k));
                for (int j = 0; j < k; ++j)
                    p[width - 1 - j] = buf[j];
            }
        } else {
            // strOf returns exactly width bytes, as stars or right-aligned digits, so copying
            // width bytes stays in range.
            const QByteArray s = strOf(x, width, dec);
            std::memcpy(p, s.constData(), size_t(width));
        }
        r.s = p;
        r.len = width;
        return r;
    }
    case Op::Val: {
        const V a = eval(n.kids[0]);
        // Leading number; text that does not start with one is 0.
        int k = 0;
        while (k < a.len && a.s[k] == ' ')
            ++k;
        // Scans an optional sign, then digits and at most one dot, so "  12.5kg" gives the span
        // "12.5" and "1.2.3" gives "1.2".
        int e = k;
        if (e < a.len && (a.s[e] == '-' || a.s[e] == '+'))
            ++e;
        bool dot = false;
        while (e < a.len && ((a.s[e] >= '0' && a.s[e] <= '9') || (a.s[e] == '.' && !dot))) {
            dot = dot || a.s[e] == '.';
            ++e;
        }
        double v = 0;
        // When parseAsciiNumber reports failure the value is 0.
        if (!codec::parseAsciiNumber(a.s + k, e - k, &v))
            v = 0;
        r.n = v;
        return r;
    }
    case Op::Upper:
    case Op::Lower: {
        const V a = eval(n.kids[0]);
        // Each byte is mapped through the code page's case table into a new arena copy.
        char* p = alloc(a.len);
        const auto& map = n.op == Op::Upper ? upper : lower;
        for (int k = 0; k < a.len; ++k)
            p[k] = char(map[static_cast<unsigned char>(a.s[k])]);
        r.s = p;
        r.len = a.len;
        return r;
    }
    case Op::Len:
        // Length in bytes, trailing blanks included: LEN("AB  ") is 4.
        r.n = eval(n.kids[0]).len;
        return r;
    case Op::Substr:
    case Op::Left: {
        const V a = eval(n.kids[0]);
        double start = 1, count;
        if (n.op == Op::Left) {
            count = eval(n.kids[1]).n;
        } else {
            start = eval(n.kids[1]).n;
            count = n.kids.size() > 2 ? eval(n.kids[2]).n : double(a.len);
        }
        // A start below 1 or NaN counts as 1, a negative or NaN count as 0, and both are then
        // clamped to the text: SUBSTR("ABCDE", 4, 10) gives "DE" and SUBSTR("ABC", 5) gives "".
        if (!(start >= 1))
            start = 1;
        if (!(count >= 0))
            count = 0;
        const long from = std::min<long>(long(start) - 1, a.len);
        const long take = std::min<long>(long(std::min<double>(count, a.len)), a.len - from);
        // The result points into a's bytes; nothing is copied.
        r.s = a.s + from;
        r.len = int(std::max<long>(0, take));
        return r;
    }
    }
    return r;
}

// ---------------------------------------------------------------- Expression

namespace {

// Two byte-to-byte tables filled by caseMaps and copied into the Program.
struct CaseMaps {
    std::array<unsigned char, 256> upper {};
    std::array<unsigned char, 256> lower {};
};

// Byte maps for UPPER()/LOWER() in a code page, built for each compiled expression (no
// process-wide cache, so expressions can be compiled on any thread).
CaseMaps caseMaps(int codePage)
{
    CaseMaps m;
    // ASCII letters map directly whatever the code page.
    for (int b = 0; b < 256; ++b) {
        m.upper[size_t(b)] = (b >= 'a' && b <= 'z') ? b - 32 : b;
        m.lower[size_t(b)] = (b >= 'A' && b <= 'Z') ? b + 32 : b;
    }
    // In the upper half, a byte whose Unicode character has another case maps to the byte of this
    // code page that holds that case, the highest one when several do; without a table, or when
    // none holds it, the byte maps to itself.
    if (const auto* cp = text::singleByteTable(codePage)) {
        for (int b = 128; b < 256; ++b) {
            const QChar c((*cp)[size_t(b)]);
            const QChar up = c.toUpper(), lo = c.toLower();
            for (int x = 128; x < 256; ++x) {
                if (up != c && QChar((*cp)[size_t(x)]) == up)
                    m.upper[size_t(b)] = quint8(x);
                if (lo != c && QChar((*cp)[size_t(x)]) == lo)
                    m.lower[size_t(b)] = quint8(x);
            }
        }
    }
    return m;
}

} // namespace

// Moves carry both the program and the scratch.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
// A copy shares the compiled program but not the scratch of its evaluations.
Expression::Expression(const Expression& other)
    : p(other.p)
{ }
// Shares the program and drops this object's scratch, which ownScratch makes again at the next
// evaluation.
Expression& Expression::operator=(const Expression& other)
{
    if (this != &other) {
        p = other.p;
        scratch.reset();
    }
    return *this;
}

// On any failure returns an Expression with no program and the message in *error, or in a local
// when error is null; the message is cleared first, so success leaves it empty.
Expression Expression::compile(QStringView source, const dbf::DbfTable* table, QString* error)
{
    QString local;
    QString& err = error ? *error : local;
    err.clear();
    Expression e;
    if (source.size() > kMaxSourceLength) {
        err = QStringLiteral("Expression is too long");
        return e;
    }
    // A blank source gets its own message rather than "Unexpected end of expression".
    if (source.trimmed().isEmpty()) {
        err = QStringLiteral("Empty expression at position 1");
        return e;
    }
    auto prog = std::make_shared<Program>();
    prog->source = source.toString();
    prog->table = table;
    if (table) {
        // The field list is copied into the program, and the code page comes from the table.
        prog->fields = table->fields();
        prog->codePage = table->codePage();
    }
    const CaseMaps maps = caseMaps(prog->codePage);
    prog->upper = maps.upper;
    prog->lower = maps.lower;
    std::vector<Token> toks;
    if (!tokenize(source, &toks, &err))
        return e;
    Parser parser(*prog, std::move(toks));
    prog->root = parser.parse(&err);
    if (prog->root < 0)
        return e;
    // A program is attached only once it has parsed fully.
    e.p = std::move(prog);
    return e;
}

// Made at the first evaluation and reused without locking, so evaluating on two threads at once
// needs separate copies of the Expression.
Scratch& Expression::ownScratch() const
{
    if (!scratch)
        scratch = std::make_unique<Scratch>();
    return *scratch;
}

bool Expression::isValid() const
{
    return p != nullptr;
}
ValueType Expression::type() const
{
    // An invalid expression reports Logical, so callers also check isValid, as filterRecords does.
    return p ? p->nodes[size_t(p->root)].type : ValueType::Logical;
}
QString Expression::source() const
{
    return p ? p->source : QString();
}

namespace {

// Evaluates one record: rewinds the arena, fetches the record data when there is a table (failing
// for a record number it does not have) and reports the first evaluation error. Without a table
// recno only feeds RECNO() and rec stays null.
bool run(const Program& p, Scratch& scratch, int recno, V* out, QString* error)
{
    Evaluation ev(p, scratch);
    ev.resetArena();
    ev.recno = recno;
    ev.rec = nullptr;
    if (p.table) {
        ev.rec = p.table->recordData(recno);
        if (!ev.rec) {
            if (error)
                *error = QStringLiteral("No record %1").arg(recno);
            return false;
        }
    }
    *out = ev.eval(p.root);
    if (!ev.error.isEmpty()) {
        if (error)
            *error = ev.error;
        return false;
    }
    return true;
}

// Encodes a value into bytes whose unsigned byte-by-byte order matches the value order, for the
// sort in orderRecords.
void appendKey(const V& v, QByteArray* out)
{
    switch (v.t) {
    case ValueType::Character:
        // Text keeps its raw bytes, with no blank padding.
        out->append(v.s, v.len);
        return;
    case ValueType::Logical:
        out->append(char(v.b ? 1 : 0));
        return;
    case ValueType::Date: {
        // Adding 2^31 turns the signed day into an unsigned one in the same order, written most
        // significant byte first: day -1 gives 0x7FFFFFFF and day 0 gives 0x80000000.
        const quint32 u = quint32(qint64(v.day) + 2147483648LL);
        for (int k = 3; k >= 0; --k)
            out->append(char((u >> (8 * k)) & 0xFF));
        return;
    }
    case ValueType::Number:
    case ValueType::DateTime: {
        // -0 becomes +0 so both give one key.
        double x = v.n == 0 ? 0.0 : v.n;
        // NaN sorts with -infinity, before every other number.
        if (std::isnan(x))
            x = -std::numeric_limits<double>::infinity();
        quint64 u = std::bit_cast<quint64>(x);
        // Negatives get every bit flipped and positives the sign bit set, so the bytes compare
        // like the numbers: -1.0 sorts before -0.5, which sorts before 0.
        u = (u & (quint64(1) << 63)) ? ~u : (u | (quint64(1) << 63));
        for (int k = 7; k >= 0; --k)
            out->append(char((u >> (8 * k)) & 0xFF));
        return;
    }
    }
}

} // namespace

// Runs one record and copies the result out of the arena into a Value, with text made per type:
// .T./.F., the shortest round-trip number, dates in the table's date format, and empty text for an
// empty date or date-time.
bool Expression::evaluate(int recno, Value* out, QString* error) const
{
    if (!p) {
        if (error)
            *error = QStringLiteral("The expression is not compiled");
        return false;
    }
    V v;
    if (!run(*p, ownScratch(), recno, &v, error))
        return false;
    if (out) {
        // Dates are shown as the table shows them.
        const QString dateFormat = p->table ? p->table->context().dateFormat : dbf::TableContext().dateFormat;
        *out = Value {};
        out->type = v.t;
        out->logical = v.b;
        out->number = v.n;
        out->day = v.day;
        switch (v.t) {
        case ValueType::Character:
            out->bytes = QByteArray(v.s, v.len);
            out->text = text::decode(out->bytes, p->codePage);
            break;
        case ValueType::Logical:
            out->text = v.b ? QStringLiteral(".T.") : QStringLiteral(".F.");
            break;
        case ValueType::Number:
            out->text = QString::number(v.n, 'g', QLocale::FloatingPointShortest);
            break;
        case ValueType::Date:
            out->text
                = v.day == kEmptyDay ? QString() : dbf::formatEngineDate(dbf::dateFromDayNumber(v.day), dateFormat);
            break;
        case ValueType::DateTime:
            if (std::isfinite(v.n)) {
                const int day = int(std::floor(v.n));
                // Seconds of the day from the fraction, rounded: day + 0.5 gives 43200, shown as
                // 12:00:00.
                const int secs = int(std::llround((v.n - day) * 86400.0));
                out->text = dbf::formatEngineDate(dbf::dateFromDayNumber(day), dateFormat)
                    + QTime(0, 0).addSecs(secs).toString(QStringLiteral(" hh:mm:ss"));
            }
            break;
        }
    }
    return true;
}

// Returns nullopt with a message for a non-logical or uncompiled expression or a failed run;
// otherwise the logical result.
std::optional<bool> Expression::test(int recno, QString* error) const
{
    if (p && type() != ValueType::Logical) {
        if (error)
            *error = QStringLiteral("The expression is not logical: %1").arg(p->source);
        return std::nullopt;
    }
    V v;
    if (!p) {
        if (error)
            *error = QStringLiteral("The expression is not compiled");
        return std::nullopt;
    }
    if (!run(*p, ownScratch(), recno, &v, error))
        return std::nullopt;
    return v.b;
}

// Precondition: out is not null. It is cleared and refilled only after a successful run, so a
// failure leaves it as it was.
bool Expression::key(int recno, QByteArray* out, QString* error) const
{
    if (!p) {
        if (error)
            *error = QStringLiteral("The expression is not compiled");
        return false;
    }
    V v;
    if (!run(*p, ownScratch(), recno, &v, error))
        return false;
    out->clear();
    appendKey(v, out);
    return true;
}

// Walks records 1 to recordCount in order, reusing one scratch and evaluation and skipping records
// whose first byte is '*'. Any error clears out and names the record.
bool filterRecords(const dbf::DbfTable& table, const Expression& filter, std::vector<int>* out, QString* error)
{
    out->clear();
    if (!filter.isValid() || filter.type() != ValueType::Logical) {
        if (error)
            *error = QStringLiteral("The filter is not a logical expression: %1").arg(filter.source());
        return false;
    }
    const Program& p = *filter.p;
    // A program bound to another table would read fields at that table's offsets.
    if (p.table && p.table != &table) {
        if (error)
            *error = QStringLiteral("The filter was compiled for another table: %1").arg(filter.source());
        return false;
    }
    Scratch scratch;
    Evaluation ev(p, scratch);
    const int count = table.recordCount();
    for (int r = 1; r <= count; ++r) {
        const char* rec = table.recordData(r);
        // Deleted records are skipped before evaluation, so DELETED() is always false within a
        // filter here.
        if (rec[0] == '*')
            continue;
        ev.resetArena();
        ev.recno = r;
        ev.rec = rec;
        // Bypasses run and reuses the record pointer already fetched.
        const bool b = ev.eval(p.root).b;
        if (!ev.error.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1 (record %2)").arg(ev.error).arg(r);
            out->clear();
            return false;
        }
        if (b)
            out->push_back(r);
    }
    return true;
}

// Compiles against this table and filters; a compile error is already in *error.
bool filterRecords(const dbf::DbfTable& table, QStringView filter, std::vector<int>* out, QString* error)
{
    const Expression e = Expression::compile(filter, &table, error);
    if (!e.isValid()) {
        out->clear();
        return false;
    }
    return filterRecords(table, e, out, error);
}

// Sorts record numbers by key value. Each key is appended to one buffer, and an Entry keeps its
// offset, its length and its first eight bytes packed into one integer. Ties fall to the record
// number, so the order is total and equal keys keep record order.
bool orderRecords(const dbf::DbfTable& table, const Expression& key, std::vector<int>* out, QString* error,
    const std::vector<int>* records)
{
    out->clear();
    if (!key.isValid()) {
        if (error)
            *error = QStringLiteral("The key expression is not compiled");
        return false;
    }
    std::vector<int> recs;
    if (records) {
        // Given record numbers are used as they are, deleted ones included.
        recs = *records;
    } else {
        recs.reserve(size_t(table.recordCount()));
        for (int r = 1; r <= table.recordCount(); ++r)
            if (table.recordData(r)[0] != '*')
                recs.push_back(r);
    }
    const Program& p = *key.p;
    if (p.table && p.table != &table) {
        if (error)
            *error = QStringLiteral("The key was compiled for another table: %1").arg(key.source());
        return false;
    }
    struct Entry {
        // The first eight key bytes, zero-filled, packed so that integer order equals byte order.
        quint64 prefix;
        // An offset rather than a pointer, since keys grows and may move its data.
        qint64 offset;
        int len;
        int recno;
    };
    std::vector<Entry> entries;
    entries.reserve(recs.size());
    QByteArray keys;
    Scratch scratch;
    Evaluation ev(p, scratch);
    for (int r : recs) {
        const char* rec = table.recordData(r);
        if (!rec) {
            if (error)
                *error = QStringLiteral("No record %1").arg(r);
            return false;
        }
        ev.resetArena();
        ev.recno = r;
        ev.rec = rec;
        const V v = ev.eval(p.root);
        if (!ev.error.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1 (record %2)").arg(ev.error).arg(r);
            return false;
        }
        // at is this key's offset; after the first key the buffer is reserved for all records at
        // about that length, so later appends rarely move it.
        const qsizetype at = keys.size();
        appendKey(v, &keys);
        if (at == 0) // keys of one expression are nearly always of one length
            keys.reserve(qsizetype(keys.size()) * qsizetype(recs.size() + 1));
        Entry e { 0, at, int(keys.size() - at), r };
        const char* kb = keys.constData() + at;
        // A two-byte key "AB" packs to 0x4142000000000000.
        for (int k = 0; k < 8; ++k)
            e.prefix = (e.prefix << 8) | (k < e.len ? quint8(kb[k]) : 0);
        entries.push_back(e);
    }
    // Taken after all appends, when the buffer no longer moves.
    const char* base = keys.constData();
    std::sort(entries.begin(), entries.end(), [base](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int n = std::min(a.len, b.len);
        // With equal prefixes, the bytes past the eighth are compared over the common length, then
        // the shorter key comes first, then the lower record number.
        if (n > 8) {
            const int c = std::memcmp(base + a.offset + 8, base + b.offset + 8, size_t(n - 8));
            if (c != 0)
                return c < 0;
        }
        if (a.len != b.len)
            return a.len < b.len;
        return a.recno < b.recno;
    });
    out->reserve(entries.size());
    for (const Entry& e : entries)
        out->push_back(e.recno);
    return true;
}

bool orderRecords(
    const dbf::DbfTable& table, QStringView key, std::vector<int>* out, QString* error, const std::vector<int>* records)
{
    const Expression e = Expression::compile(key, &table, error);
    if (!e.isValid()) {
        out->clear();
        return false;
    }
    return orderRecords(table, e, out, error, records);
}

// Compiles without a table, so only constants and functions are allowed, and tests with record
// number 0: "1 + 1 = 2" and "UPPER('a') = 'A'" give true.
std::optional<bool> evaluateTruthString(QStringView text, QString* error)
{
    const Expression e = Expression::compile(text, nullptr, error);
    if (!e.isValid())
        return std::nullopt;
    if (e.type() != ValueType::Logical) {
        if (error)
            *error = QStringLiteral("The expression is not logical: %1").arg(text);
        return std::nullopt;
    }
    return e.test(0, error);
}

} // namespace tw::xbase
