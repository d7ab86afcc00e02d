/*
 * Keeps an INI settings file as a list of sections of raw lines, so reads and writes go through
 * lookup tables while saving gives back every line that was not changed. Loading works out the
 * encoding and line-break style, splits the text into sections at lines starting with "[", and
 * builds case-folded indexes of sections and keys, where the first of a name wins. Those indexes
 * hold line and section positions, so every change to a section's lines must be followed by
 * reindex(), and every change to the section list by rebuildSectionIndex(). toBytes joins the
 * sections back into text and picks cp1252 or UTF-8 with a mark, and save hands those bytes to the
 * output-file writer.
 */
#include "platform/ini/IniFile.h"

#include "platform/text/FileKind.h"

#include "platform/text/CodePage.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace tw::ini {

namespace {

// Trims and case-folds, so " Options " and "OPTIONS" both give "options" and look up the same
// entry.
QString fold(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

bool isHeader(QStringView line)
{
    return line.startsWith(QLatin1Char('['));
}

// The name runs from after "[" to the first "]", or to the line's end when there is none, and is
// then trimmed: "[ Codes ] x" gives "Codes".
QString headerName(QStringView line)
{
    QStringView rest = line.mid(1);
    const qsizetype close = rest.indexOf(QLatin1Char(']'));
    if (close >= 0)
        rest = rest.left(close);
    return rest.trimmed().toString();
}

bool hasLineBreak(QStringView s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Key part of a "key=value" line; empty when the line is no key line.
QStringView keyOf(QStringView line)
{
    // A comment line is never a key, even when it holds "=".
    if (line.startsWith(QLatin1Char(';')))
        return {};
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // An "=" at position 0 ("=x") leaves an empty key, so the line counts as no key line.
    if (eq <= 0)
        return {};
    return line.left(eq).trimmed();
}

QStringView valueOf(QStringView line)
{
    // Splits at the first "=", so a value may itself hold "=": "a = b=c" gives "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QStringView() : line.mid(eq + 1).trimmed();
}

// The value as one line: CR LF, CR and LF become the in-line break U+2020.
QString oneLine(const QString& value)
{
    if (!hasLineBreak(value))
        return value;
    QString out = value;
    // CR LF is replaced first so that it becomes one U+2020, not two.
    out.replace(QLatin1String("\r\n"), QString(QChar(0x2020)));
    out.replace(QLatin1Char('\r'), QChar(0x2020));
    out.replace(QLatin1Char('\n'), QChar(0x2020));
    return out;
}

std::optional<qint64> parseInteger(QStringView text)
{
    QStringView s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s = s.mid(1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s = s.mid(2);
    }
    // A sign or prefix with no digits after it ("-", "$", "0x") is refused.
    if (s.isEmpty() || s.size() > 20)
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : s) {
        // Only ASCII digits count, and a to f only in hexadecimal; any other character refuses the
        // whole value.
        const int digit = c.isDigit() && c.unicode() < 0x80 ? c.unicode() - '0'
            : base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')
            ? c.toLower().unicode() - 'a' + 10
            : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        // Capping after each digit keeps the quint64 from overflowing and refuses anything wider
        // than 32 bits.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    qint64 result;
    // "$FFFFFFFF" gives 4294967295, which wraps to -1. Decimal allows 2147483648 only when
    // negative, so "-2147483648" is read and "2147483648" is refused.
    if (base == 16)
        result = qint32(quint32(value)); // hexadecimal wraps like an unsigned 32-bit value
    else if (value > quint64(negative ? 2147483648ull : 2147483647ull))
        return std::nullopt;
    else
        result = qint64(value);
    return negative ? -result : result;
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// Maps each folded key to its first line. Later lines with the same key stay in the file but
// cannot be read, written or deleted by name.
void IniFile::Section::reindex()
{
    keyIndex.clear();
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView key = keyOf(lines.at(i));
        if (!key.isEmpty()) {
            const QString folded = key.toString().toCaseFolded();
            if (!keyIndex.contains(folded))
                keyIndex.insert(folded, i);
        }
    }
}

IniFile::IniFile(const QString& path)
{
    load(path);
}

bool IniFile::load(const QString& path, QString* error)
{
    // The content is cleared before any check, so a failed load leaves the object empty while the
    // path is still kept for save().
    m_path = path;
    loadFromBytes({});
    QFile file(path);
    if (!file.exists())
        return true;
    // A named pipe would block the read for ever, a device could be read without end.
    if (const QString kind = text::notRegularFile(path); !kind.isEmpty()) {
        if (error)
            *error = QStringLiteral("The settings file %1 cannot be read: it %2.").arg(path, kind);
        return false;
    }
    // The size is checked before reading, and the read below takes at most one byte past the
    // limit. A file that grows after this check is still caught without reading all of it.
    if (file.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("The settings file %1 is too large to read.").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The settings file %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("The settings file %1 is too large to read.").arg(path);
        return false;
    }
    loadFromBytes(bytes);
    return true;
}

void IniFile::loadFromBytes(QByteArrayView bytes)
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_modified = false;
    m_crlf = true;

    QString text;
    // A byte-order mark is tested first, then empty input, then valid UTF-8. Only what is left is
    // decoded as cp1252.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_sourceEncoding = Encoding::Utf8WithBom;
        text = QString::fromUtf8(bytes.sliced(3));
    } else if (bytes.isEmpty()) {
        m_sourceEncoding = Encoding::Cp1252;
    } else if (text::isValidUtf8(bytes)) {
        m_sourceEncoding = Encoding::Utf8;
        text = QString::fromUtf8(bytes);
    } else {
        m_sourceEncoding = Encoding::Cp1252;
        text = text::decode(bytes, text::kDefaultCodePage);
    }
    // LF endings are kept only when the file has an LF and no CR LF at all. An empty file or one
    // with a single line is saved with CR LF.
    if (!text.isEmpty())
        m_crlf = text.contains(QLatin1String("\r\n")) || !text.contains(QLatin1Char('\n'));

    // This headerless first section collects the lines before the first header. It always sits at
    // index 0.
    m_sections.push_back(Section {});
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        // A CR is cut only before an LF. A final line without LF keeps its trailing CR, which
        // makes toBytes write CR LF.
        if (!last && line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isHeader(line)) {
            Section s;
            s.hasHeader = true;
            s.header = line.toString();
            s.name = headerName(line);
            m_sections.push_back(std::move(s));
        } else {
            m_sections.back().lines.append(line.toString());
        }
        // A text ending in LF adds no empty last line, because the loop stops once start reaches
        // the end.
        start = end + 1;
    }
    for (Section& s : m_sections)
        s.reindex();
    rebuildSectionIndex();
}

void IniFile::rebuildSectionIndex()
{
    m_sectionIndex.clear();
    for (int i = 0; i < int(m_sections.size()); ++i) {
        if (!m_sections[size_t(i)].hasHeader)
            continue;
        // The headerless first section is skipped, so keys before any header cannot be reached by
        // name.
        const QString folded = fold(m_sections[size_t(i)].name);
        if (!m_sectionIndex.contains(folded))
            m_sectionIndex.insert(folded, i);
    }
}

const IniFile::Section* IniFile::findSection(QStringView section) const
{
    auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[size_t(*it)];
}

IniFile::Section* IniFile::findSection(QStringView section)
{
    auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[size_t(*it)];
}

// Adding a section may move the vector's storage. Section pointers or references taken before this
// call must not be used after it.
IniFile::Section& IniFile::sectionForWrite(QStringView section)
{
    if (Section* s = findSection(section))
        return *s;
    if (m_sections.empty())
        m_sections.push_back(Section {});
    // Keep one blank line between the previous section and the new one.
    Section& previous = m_sections.back();
    // Nothing is added to a file that holds only the empty headerless section. Otherwise one blank
    // line is added unless the previous section already ends in a blank line. A section with no
    // lines gets a blank line only when it has a header.
    const bool fileEmpty = m_sections.size() == 1 && previous.lines.isEmpty();
    if (!fileEmpty && (previous.lines.isEmpty() ? previous.hasHeader : !previous.lines.back().trimmed().isEmpty()))
        previous.lines.append(QString());
    Section s;
    s.hasHeader = true;
    s.name = section.trimmed().toString();
    s.header = QLatin1Char('[') + s.name + QLatin1Char(']');
    m_sections.push_back(std::move(s));
    rebuildSectionIndex();
    return m_sections.back();
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Section& s : m_sections)
        if (s.hasHeader)
            out.append(s.name);
    return out;
}

bool IniFile::hasSection(QStringView section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(QStringView section, QStringView key) const
{
    const Section* s = findSection(section);
    return s && s->keyIndex.contains(fold(key));
}

QStringList IniFile::keys(QStringView section) const
{
    QStringList out;
    if (const Section* s = findSection(section))
        for (const QString& line : s->lines) {
            const QStringView key = keyOf(line);
            if (!key.isEmpty())
                out.append(key.toString());
        }
    return out;
}

QString IniFile::readString(QStringView section, QStringView key, const QString& defaultValue) const
{
    const Section* s = findSection(section);
    if (!s)
        return defaultValue;
    auto it = s->keyIndex.constFind(fold(key));
    if (it == s->keyIndex.constEnd())
        return defaultValue;
    // The value is cut to kMaxValueLength characters, so a 3,000-character value reads back as its
    // first 2,047.
    return valueOf(s->lines.at(*it)).left(kMaxValueLength).toString();
}

int IniFile::readInteger(QStringView section, QStringView key, int defaultValue) const
{
    if (!hasKey(section, key))
        return defaultValue;
    const std::optional<qint64> v = parseInteger(readString(section, key));
    // parseInteger keeps results within the 32-bit range, so the narrowing to int loses nothing.
    return v ? int(*v) : defaultValue;
}

bool IniFile::readBool(QStringView section, QStringView key, bool defaultValue) const
{
    // A value that is no integer, such as "yes", gives the default, not true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(QStringView section, QStringView key, double defaultValue) const
{
    if (!hasKey(section, key))
        return defaultValue;
    const std::optional<double> v = text::ParseNumber(readString(section, key));
    return v ? *v : defaultValue;
}

bool IniFile::writeString(QStringView section, QStringView key, const QString& value)
{
    const QStringView sectionName = section.trimmed();
    const QStringView keyName = key.trimmed();
    // A "]" would cut the name short when it is read back, and a line break would split the
    // header.
    if (sectionName.isEmpty() || sectionName.contains(QLatin1Char(']')) || hasLineBreak(sectionName))
        return false;
    // A key starting with "[" would read back as a header, one starting with ";" as a comment, and
    // an "=" would move the split between key and value.
    if (keyName.isEmpty() || keyName.contains(QLatin1Char('=')) || hasLineBreak(keyName)
        || keyName.startsWith(QLatin1Char('[')) || keyName.startsWith(QLatin1Char(';')))
        return false;

    Section& s = sectionForWrite(sectionName);
    const QString folded = fold(keyName);
    auto it = s.keyIndex.constFind(folded);
    if (it != s.keyIndex.constEnd()) {
        QString& line = s.lines[*it];
        // The key keeps its spelling from the file, but blanks around "=" are dropped. Writing the
        // same value leaves isModified false.
        const QString newLine = keyOf(line).toString() + QLatin1Char('=') + oneLine(value);
        if (line != newLine) {
            line = newLine;
            m_modified = true;
        }
        return true;
    }
    // After the last non-empty line of the section, so trailing blank lines stay trailing.
    int at = int(s.lines.size());
    // With lines "a=1", "", "", at stops at 1, so the new key goes right after "a=1".
    while (at > 0 && s.lines.at(at - 1).trimmed().isEmpty())
        --at;
    s.lines.insert(at, keyName.toString() + QLatin1Char('=') + oneLine(value));
    // Inserting shifts the later lines, so the key index must be rebuilt.
    s.reindex();
    m_modified = true;
    return true;
}

bool IniFile::writeInteger(QStringView section, QStringView key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(QStringView section, QStringView key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(QStringView section, QStringView key, double value)
{
    // readFloat accepts either decimal separator, so a value written under one locale reads back
    // under another.
    return writeString(section, key, text::formatGeneral(value, text::systemDecimalSeparator()));
}

void IniFile::deleteKey(QStringView section, QStringView key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    auto it = s->keyIndex.constFind(fold(key));
    if (it == s->keyIndex.constEnd())
        return;
    // Only the first line of that key is removed. A later duplicate becomes reachable after the
    // reindex.
    s->lines.removeAt(*it);
    s->reindex();
    m_modified = true;
}

void IniFile::eraseSection(QStringView section)
{
    const QString folded = fold(section);
    const auto before = m_sections.size();
    std::erase_if(m_sections, [&](const Section& s) { return s.hasHeader && fold(s.name) == folded; });
    if (m_sections.size() != before) {
        // Removing sections shifts the positions of those after them, so the index is rebuilt.
        rebuildSectionIndex();
        m_modified = true;
    }
}

QStringList IniFile::sectionLines(QStringView section, bool keepEmpty) const
{
    const Section* s = findSection(section);
    if (!s)
        return {};
    // Lines of blanks alone are not empty and are kept even when keepEmpty is false.
    if (keepEmpty)
        return s->lines;
    QStringList out;
    for (const QString& line : s->lines)
        if (!line.isEmpty())
            out.append(line);
    return out;
}

bool IniFile::setSectionLines(QStringView section, const QStringList& lines)
{
    const QStringView sectionName = section.trimmed();
    if (sectionName.isEmpty() || sectionName.contains(QLatin1Char(']')) || hasLineBreak(sectionName))
        return false;
    for (const QString& line : lines)
        if (isHeader(line) || hasLineBreak(line))
            return false;
    Section& s = sectionForWrite(sectionName);
    s.lines = lines;
    s.reindex();
    m_modified = true;
    return true;
}

QByteArray IniFile::toBytes() const
{
    // A line ending in CR needs CR LF after it, or the CR would be taken as part of the break.
    bool crlf = m_crlf;
    // Any stored line ending in CR switches the whole file to CR LF.
    for (const Section& s : m_sections) {
        crlf = crlf || s.header.endsWith(QLatin1Char('\r'));
        for (const QString& line : s.lines)
            crlf = crlf || line.endsWith(QLatin1Char('\r'));
    }
    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const Section& s : m_sections) {
        if (s.hasHeader)
            text += s.header + eol;
        for (const QString& line : s.lines)
            text += line + eol;
    }
    bool lossless = false;
    QByteArray cp1252 = text::encode(text, text::kDefaultCodePage, &lossless);
    // cp1252 bytes that happen to form valid UTF-8 would be read back as UTF-8 and
    // change the text, so such content is written as UTF-8 with a mark instead.
    if (lossless && (isAscii(cp1252) || !text::isValidUtf8(cp1252)))
        return cp1252;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

tw::Status IniFile::save() const
{
    if (m_path.isEmpty())
        return tw::Status::error(QStringLiteral("The settings file has no name."));
    if (const QString error = tw::text::writeOutputFileError(m_path, toBytes()); !error.isEmpty())
        return tw::Status::error(QStringLiteral("The settings file %1 cannot be written: %2").arg(m_path, error));
    return tw::Status::ok();
}

tw::Status IniFile::saveAs(const QString& path)
{
    // The new path is kept even when the save fails.
    m_path = path;
    return save();
}

} // namespace tw::ini
