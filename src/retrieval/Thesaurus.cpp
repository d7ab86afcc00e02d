/*
 * Loads, edits and saves a thesaurus held as one "name<TAB>content" line per category, where
 * content is a '|'-separated word list. LoadThesaurus prefers the user folder's file; failing that
 * it reads the program folder's file and copies it to the user folder. Any line without a tab
 * marks the thesaurus damaged, and saving then leaves the file alone until it is edited.
 * ExpandReference turns an @name reference into a parenthesised OR list for a search expression,
 * normaliseContent turns typed words into stored content, and insertReference places a reference
 * at the caret.
 */
#include "retrieval/Thesaurus.h"

#include "platform/text/CodePage.h"
#include "platform/text/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace tw::retrieval {

namespace {

// Files over 64 MiB are reported as damaged without being read.
constexpr qint64 kMaxThesaurusSize = 64 * 1024 * 1024;

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TThesaurusDlg)
};

QString damagedMessage(const QString& path, const QString& why)
{
    return Texts::tr("The thesaurus file %1 cannot be read: %2. It is left unchanged unless you edit the thesaurus.")
        .arg(QDir::toNativeSeparators(path), why);
}

// A BOM means UTF-8 with the BOM dropped. Otherwise strict UTF-8 is used if it decodes without
// error, else cp1252: the bytes "caf\xE9" are not valid UTF-8 and read as "café".
QString decodeFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return tw::text::decode(bytes, 1252);
}

// cp1252 is written only when every character fits and decodeFile would read it back as cp1252,
// that is when the bytes are all ASCII or are not valid UTF-8; anything else is UTF-8 with a BOM.
QByteArray encodeFile(const QString& text)
{
    bool lossless = true;
    const QByteArray cp = tw::text::encode(text, 1252, &lossless);
    // cp1252 unless it would not fit, or its bytes would read back as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(cp);
    const bool ascii = std::all_of(cp.cbegin(), cp.cend(), [](char c) { return uchar(c) < 0x80; });
    if (lossless && (ascii || utf8.hasError()))
        return cp;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

tw::Status Thesaurus::loadFile(const QString& path)
{
    // State is reset first, so a missing file gives an empty, undamaged thesaurus and success.
    m_lines.clear();
    m_edited = false;
    m_damaged = false;
    QFile f(path);
    if (!f.exists())
        return tw::Status::ok();
    if (f.size() > kMaxThesaurusSize) {
        m_damaged = true;
        return tw::Status::error(damagedMessage(path, Texts::tr("the file is too large")));
    }
    if (!f.open(QIODevice::ReadOnly)) {
        m_damaged = true;
        return tw::Status::error(damagedMessage(path, f.errorString()));
    }
    const QByteArray bytes = f.readAll();
    // A NUL byte is taken as a binary file.
    if (bytes.contains('\0')) {
        m_damaged = true;
        return tw::Status::error(damagedMessage(path, Texts::tr("it is not a text file")));
    }
    const QString text = decodeFile(bytes);
    QStringList lines = text.split(u'\n');
    int lineNumber = 0;
    QString firstBad;
    // Good lines still load while bad ones are skipped; only the first bad line is reported, and
    // m_damaged protects the file from being overwritten.
    for (QString line : lines) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (!line.contains(u'\t')) {
            if (firstBad.isEmpty())
                firstBad = Texts::tr("line %1 is not a category (no tab after the name)").arg(lineNumber);
            continue;
        }
        m_lines.append(line);
    }
    if (!firstBad.isEmpty()) {
        m_damaged = true;
        return tw::Status::error(damagedMessage(path, firstBad));
    }
    return tw::Status::ok();
}

tw::Status Thesaurus::LoadThesaurus(const QString& userFolder, const QString& programFolder)
{
    const QString user = QDir(userFolder).filePath(QString::fromLatin1(kThesaurusFileName));
    if (QFileInfo::exists(user))
        return loadFile(user);
    const QString program = QDir(programFolder).filePath(QString::fromLatin1(kThesaurusFileName));
    // An empty program folder is skipped even if a file of that name exists in the working
    // directory.
    if (!programFolder.isEmpty() && QFileInfo::exists(program)) {
        tw::Status s = loadFile(program);
        if (!s)
            return s;
        (void)SaveThesaurus(userFolder); // a copy for the user; failure ignored
        return tw::Status::ok();
    }
    m_lines.clear();
    m_edited = false;
    m_damaged = false;
    return tw::Status::ok();
}

tw::Status Thesaurus::saveFile(const QString& path) const
{
    // An unedited damaged thesaurus reports success without writing, so the file on disk keeps the
    // lines that were skipped.
    if (m_damaged && !m_edited)
        return tw::Status::ok();
    QString text;
    // Lines are always written with CRLF endings, whatever endings were read.
    for (const QString& line : m_lines)
        text += line + QStringLiteral("\r\n");
    if (const QString error = tw::text::writeOutputFileError(path, encodeFile(text)); !error.isEmpty())
        return tw::Status::error(error);
    return tw::Status::ok();
}

tw::Status Thesaurus::SaveThesaurus(const QString& userFolder) const
{
    QDir().mkpath(userFolder);
    return saveFile(QDir(userFolder).filePath(QString::fromLatin1(kThesaurusFileName)));
}

QString Thesaurus::name(int index) const
{
    const QString& l = m_lines.at(index);
    // Every stored line has a tab, because loadFile filters out lines without one and
    // append/replace insert one.
    return l.left(l.indexOf(u'\t'));
}

QString Thesaurus::content(int index) const
{
    const QString& l = m_lines.at(index);
    return l.mid(l.indexOf(u'\t') + 1);
}

QStringList Thesaurus::entries(int index) const
{
    // Skipping empty parts drops the trailing '|' that normaliseContent leaves after the last
    // word.
    return content(index).split(u'|', Qt::SkipEmptyParts);
}

QStringList Thesaurus::sortedNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(name(i));
    std::sort(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

int Thesaurus::FindThesaurusCategory(const QString& wanted) const
{
    // Exact, case-sensitive match; the first category of that name wins.
    for (int i = 0; i < count(); ++i)
        if (name(i) == wanted)
            return i;
    return -1;
}

tw::Result<QString> Thesaurus::ExpandReference(const QString& reference) const
{
    const QString wanted = reference.startsWith(u'@') ? reference.mid(1) : reference;
    const int index = FindThesaurusCategory(wanted);
    if (index < 0)
        return tw::Status::error(QCoreApplication::translate("TSearchDlg", "Thesaurus entry ") + wanted
            + QCoreApplication::translate("TSearchDlg", " not found!"));
    // The leading '|' lets the first word match the "|word|" pattern, so an operator word is
    // quoted anywhere in the list: "war|and|peace|" gives " ( war OR 'and' OR peace ) ".
    QString s = u'|' + content(index);
    for (const char* word : { "NOT", "AND", "OR", "not", "and", "or" }) {
        const QString w = QString::fromLatin1(word);
        s.replace(u'|' + w + u'|', QStringLiteral("|'") + w + QStringLiteral("'|"));
    }
    // Bars are stripped from both ends so that no OR is left without an operand.
    s = s.trimmed();
    while (s.startsWith(u'|'))
        s.remove(0, 1);
    while (s.endsWith(u'|'))
        s.chop(1);
    s.replace(u'|', QStringLiteral(" OR "));
    return QStringLiteral(" ( ") + s + QStringLiteral(" ) ");
}

void Thesaurus::append(const QString& n, const QString& c)
{
    m_lines.append(n + u'\t' + c);
    m_edited = true;
}

void Thesaurus::replace(int index, const QString& n, const QString& c)
{
    m_lines[index] = n + u'\t' + c;
    m_edited = true;
}

void Thesaurus::remove(int index)
{
    m_lines.removeAt(index);
    m_edited = true;
}

void Thesaurus::clear()
{
    m_lines.clear();
    m_edited = false;
    m_damaged = false;
}

QString Thesaurus::normaliseContent(const QString& typed)
{
    // Words are kept in case-insensitive order, and a later case-insensitive duplicate is dropped
    // in favour of the first spelling. Each word is followed by '|': "war Peace\r\nwar" gives
    // "Peace|war|".
    QString s = typed;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    QStringList words;
    auto less = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    for (const QString& raw : s.split(u' ')) {
        const QString w = raw.trimmed();
        if (w.isEmpty())
            continue;
        auto it = std::lower_bound(words.begin(), words.end(), w, less);
        if (it != words.end() && it->compare(w, Qt::CaseInsensitive) == 0)
            continue;
        words.insert(it, w);
    }
    QString out;
    for (const QString& w : words)
        out += w + u'|';
    return out;
}

bool Thesaurus::nameCharAllowed(QChar c)
{
    // A tab would split the stored line, and '|' would split content lists.
    return c != u' ' && c != u',' && c != u';' && c != u'|' && c != u'\t';
}

bool Thesaurus::contentCharAllowed(QChar c)
{
    return c != u'(' && c != u')' && c != u',' && c != u'@';
}

InsertedReference insertReference(const QString& expression, int caret, int selectionLength, const QString& name)
{
    // Clamping keeps caret and selection inside the text; the selection is replaced by " @name ".
    caret = std::clamp(caret, 0, int(expression.size()));
    selectionLength = std::clamp(selectionLength, 0, int(expression.size()) - caret);
    // A private-use mark behind the name finds the reference again after the clean-up.
    constexpr char16_t kMark = u'\uE000';
    QString s = expression.left(caret) + QStringLiteral(" @") + name + QChar(kMark) + u' '
        + expression.mid(caret + selectionLength);
    // A single pass halves the doubled spaces that the padding creates next to existing spaces.
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s = s.trimmed();
    const qsizetype mark = s.indexOf(QChar(kMark));
    s.remove(mark, 1);
    // The returned caret sits after the space that follows the name, or at the end. For "a AND b"
    // with caret 6 and name X, the text becomes "a AND @X b" and the caret 10, just before "b".
    const qsizetype space = s.indexOf(u' ', mark);
    return { s, int(space < 0 ? s.size() : space + 1) };
}

} // namespace tw::retrieval
