/*
 * Holds one display entry per field of a case table and fills it from two text files. reset builds
 * the defaults from the table's fields, applyDictionaryFile overlays the tab-separated .STR
 * attributes, and applyValueLabelFile appends the .VLB label lines and can rewrite that file in
 * normal form. Entries are found by exact name through a linear search, so reset must run before
 * either apply call. The lookup and formatting methods then read the label lines, following
 * LabelSource to another entry's labels. They turn stored numeric text into a label, a
 * fixed-decimal number or a missing-value text.
 */
#include "store/VariableDictionary.h"

#include "platform/text/FileKind.h"

#include "platform/text/CodePage.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/OutputFile.h"

#include <QFile>
#include <QHash>

#include <cmath>

namespace tw::store {

namespace {

// Columns are numbered from 1 as in the .STR layout; a column past the end of the line gives empty
// text.
QString fieldAt(const QStringList& cols, int oneBased)
{
    return oneBased - 1 < cols.size() ? cols.at(oneBased - 1) : QString();
}

// Reads a text file in the system's 8-bit character set as lines (CR LF or LF).
bool readLines(const QString& path, QStringList* lines, QByteArray* raw = nullptr)
{
    // Only ordinary files: a named pipe would block the read for ever.
    if (!tw::text::notRegularFile(path).isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (raw)
        *raw = bytes;
    // Lines end at LF and a CR before it is dropped; the empty piece after a final newline is
    // removed, so "a\r\nb\r\n" gives two lines.
    const QString text = tw::text::decode(bytes, tw::text::kDefaultCodePage);
    *lines = text.split(QLatin1Char('\n'));
    for (QString& l : *lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

bool isNumericType(quint8 t)
{
    return t == FtShortInteger || t == FtInteger || t == FtFloat;
}
bool isIntegerType(quint8 t)
{
    return t == FtShortInteger || t == FtInteger;
}

// Removes one level of apostrophe quoting: 'it''s' -> it's
QString unquote(const QString& s)
{
    // Only text that opens with an apostrophe is unquoted; a missing closing apostrophe is
    // tolerated, and each doubled apostrophe inside becomes one.
    QString t = s;
    if (t.startsWith(QLatin1Char('\''))) {
        t.remove(0, 1);
        if (t.endsWith(QLatin1Char('\'')))
            t.chop(1);
        t.replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    return t;
}

} // namespace

bool isMissingNumber(double v)
{
    // The integer code is compared after conversion to double, so any numeric value equal to it
    // matches.
    return v == double(kMissingInteger) || v == kMissingDouble || v == kMissingMarker;
}

void VariableDictionary::reset(const QList<FieldDescriptor>& fields)
{
    m_vars.clear();
    m_vars.reserve(fields.size());
    for (const FieldDescriptor& f : fields) {
        VariableInfo v;
        v.Name = f.name;
        v.FieldType = f.fieldType;
        // Character fields start with Attr2 0 and every other type with 1; memo fields get width 8
        // whatever their size, and other fields get the size cast to quint8, which keeps its low
        // byte.
        v.Attr2 = f.fieldType == FtCharacter ? 0 : 1;
        v.Width = (f.fieldType == FtMemo || f.fieldType == FtBinaryMemo) ? 8 : quint8(f.size);
        v.memoKind = f.memoKind;
        m_vars.append(v);
    }
}

QString VariableDictionary::applyDictionaryFile(const QString& strPath)
{
    QStringList lines;
    // An existing path that is not an ordinary file is the only read failure reported; an empty
    // path or a file that cannot be opened returns empty text and keeps the defaults.
    if (const QString kind = tw::text::notRegularFile(strPath); !strPath.isEmpty() && !kind.isEmpty())
        return QStringLiteral("The dictionary %1 cannot be read: it %2.").arg(strPath, kind);
    if (strPath.isEmpty() || !readLines(strPath, &lines))
        return {};
    for (int ln = 1; ln < lines.size(); ++ln) { // line 1 is the header
        const QStringList cols = lines.at(ln).split(QLatin1Char('\t'));
        // Lines naming a variable the table lacks are skipped; when names repeat, only the first
        // entry is updated.
        const int idx = VariableIndex(fieldAt(cols, 1));
        if (idx < 0)
            continue;
        VariableInfo& v = m_vars[idx];
        // An empty column leaves the attribute as it was. A non-integer stops the whole apply with
        // an error, after the earlier columns and lines have already been applied.
        auto number = [&](int col, auto apply) -> QString {
            const QString s = fieldAt(cols, col).trimmed();
            if (s.isEmpty())
                return {};
            bool ok = false;
            const qlonglong n = s.toLongLong(&ok);
            if (!ok)
                return QStringLiteral("'%1' is not a valid integer value (%2, line %3)").arg(s, strPath).arg(ln + 1);
            apply(n);
            return {};
        };
        // Byte attributes keep only the low 8 bits, so 257 in the width column sets Width 1.
        const auto byte = [](quint8& target) { return [&target](qlonglong n) { target = quint8(n & 0xFF); }; };
        for (const auto& [col, target] : { std::pair<int, quint8*> { 2, &v.Attr2 }, { 3, &v.ReadOnly }, { 4, &v.Width },
                 { 5, &v.Decimals }, { 7, &v.Attr7 }, { 9, &v.Attr9 }, { 12, &v.Attr12 } }) {
            const QString err = number(col, byte(*target));
            if (!err.isEmpty())
                return err;
        }
        // Column 11 keeps its full 32-bit value: a negative number means the entry's own labels,
        // and any other number names another entry by index.
        const QString err = number(11, [&v](qlonglong n) { v.LabelSource = qint32(n); });
        if (!err.isEmpty())
            return err;
        // Text columns replace the current values even when they are empty, and are cut to 20
        // characters.
        v.Attr6 = fieldAt(cols, 6).left(20);
        v.Attr8 = fieldAt(cols, 8).left(20);
        v.Attr10 = fieldAt(cols, 10).left(20);
        v.Attr13 = fieldAt(cols, 13).left(20);
        v.Description = fieldAt(cols, 14);
        v.Attr15 = fieldAt(cols, 15);
        // With column 15 empty, a description starting with "=" supplies it: "=ABC" gives Attr15
        // "ABC", at most 255 characters.
        if (v.Attr15.isEmpty() && v.Description.startsWith(QLatin1Char('=')))
            v.Attr15 = v.Description.mid(1).left(255);
        const QString a18 = fieldAt(cols, 18);
        if (!a18.isEmpty()) {
            v.Attr18 = a18;
            // In column 18 the U+2020 character becomes a CR LF line break.
            v.Attr18.replace(QChar(0x2020), QStringLiteral("\r\n"));
        }
    }
    return {};
}

bool VariableDictionary::applyValueLabelFile(const QString& vlbPath, bool rewrite)
{
    QStringList lines;
    QByteArray raw;
    if (vlbPath.isEmpty() || !readLines(vlbPath, &lines, &raw))
        return false;
    bool changed = false;
    // The normal form of each line of a block of a variable in the table; every other line
    // (text before the first block, blocks of variables the table lacks) is kept as it is.
    QHash<int, QString> normalised;
    int i = 0;
    while (i < lines.size()) {
        const QString header = lines.at(i++);
        const int tab = header.indexOf(QLatin1Char('\t'));
        // A line without a tab is not a block header and is skipped; this covers any text before
        // the first block.
        if (tab < 0)
            continue;
        const QString name = header.left(tab).trimmed();
        bool ok = false;
        // An unreadable or negative count reads as 0, so the block has no label lines and the next
        // line is taken as a header.
        int count = header.mid(tab + 1).trimmed().toInt(&ok);
        if (!ok || count < 0)
            count = 0;
        const int idx = VariableIndex(name);
        // The count lines are consumed even for an unknown variable, so its block is skipped
        // whole; a count running past the end of the file stops at the last line.
        for (int k = 0; k < count && i < lines.size(); ++k, ++i) {
            if (idx < 0)
                continue;
            QString line = lines.at(i);
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq >= 0 && !line.contains(QLatin1Char('\''))) {
                // Normalise an unquoted label into the value " = '" label "'" form the lookup finds.
                const QString value = line.left(eq).trimmed();
                const QString label = line.mid(eq + 1).trimmed();
                // For example, "1 = male" becomes "1 = 'male'".
                line = value + QStringLiteral(" = '") + label + QLatin1Char('\'');
                changed = true;
            } else if (eq >= 0) {
                // Blanks directly before the last character are removed.
                if (line.size() >= 2) {
                    // For example, "1 = 'male  '" becomes "1 = 'male'". Lines without "=", such as
                    // the tab form "1\tYes", are kept as read and set no change.
                    const QChar last = line.back();
                    QString head = line.left(line.size() - 1);
                    int end = head.size();
                    while (end > 0 && head.at(end - 1) == QLatin1Char(' '))
                        --end;
                    if (end != head.size()) {
                        line = head.left(end) + last;
                        changed = true;
                    }
                }
            }
            // Labels are appended to whatever the entry already holds.
            m_vars[idx].Labels.append(line);
            // Keyed by the line's 0-based index, the same numbering the byte loop below uses.
            // normalLabelLine also turns a tab-form line into the quoted form, but only in the
            // rewritten file.
            normalised.insert(i, normalLabelLine(line));
        }
    }
    if (changed && rewrite) {
        // Line by line over the file's own bytes: only the lines of the table's blocks change.
        QByteArray text;
        text.reserve(raw.size() + 64);
        qsizetype at = 0;
        // The raw bytes are split at LF with each ending kept, so untouched lines are copied as
        // they were and a replaced line gets the same ending as the old one.
        for (int ln = 0; at < raw.size(); ++ln) {
            qsizetype end = raw.indexOf('\n', at);
            end = end < 0 ? raw.size() : end + 1;
            const QByteArrayView line = QByteArrayView(raw).sliced(at, end - at);
            const auto it = normalised.constFind(ln);
            if (it == normalised.constEnd()) {
                text += line;
            } else {
                text += tw::text::encode(*it, tw::text::kDefaultCodePage);
                text += line.endsWith("\r\n") ? QByteArrayView("\r\n") : line.endsWith('\n') ? "\n" : "";
            }
            at = end;
        }
        (void)tw::text::writeOutputFileError(vlbPath, text); // the labels stay as they were on failure
    }
    return changed;
}

QString VariableDictionary::labelText(const QString& quoted)
{
    return unquote(quoted);
}

QString VariableDictionary::normalLabelLine(const QString& line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line;
    const QStringList f = line.split(QLatin1Char('\t'));
    // Only the first two tab fields are used, so "1\tYes\tx" gives "1 = 'Yes'"; the value part is
    // not trimmed.
    return f.at(0) + QStringLiteral(" = '") + f.value(1).trimmed() + QLatin1Char('\'');
}

QByteArray VariableDictionary::valueLabelFileText() const
{
    QString text;
    for (const VariableInfo& v : m_vars) {
        if (v.Labels.isEmpty())
            continue;
        // Each block is the name, a tab and the label count, with every line ended by CR LF.
        // Entries without labels of their own, including those using LabelSource, are left out,
        // and one empty line ends the text.
        text += v.Name + QLatin1Char('\t') + QString::number(v.Labels.size()) + QStringLiteral("\r\n");
        for (const QString& line : v.Labels)
            text += normalLabelLine(line) + QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\n");
    return tw::text::encode(text, tw::text::kDefaultCodePage);
}

const VariableInfo* VariableDictionary::FindVariable(const QString& name) const
{
    const int i = VariableIndex(name);
    return i < 0 ? nullptr : &m_vars.at(i);
}

int VariableDictionary::VariableIndex(const QString& name) const
{
    // The search is linear and case-sensitive; when names repeat, the first entry wins.
    for (int i = 0; i < m_vars.size(); ++i)
        if (m_vars.at(i).Name == name)
            return i;
    return -1;
}

QString VariableDictionary::VariableDescription(const QString& name) const
{
    const VariableInfo* v = FindVariable(name);
    return v ? v->Description : QString();
}

bool VariableDictionary::HasValueLabels(int index) const
{
    if (index < 0 || index >= m_vars.size())
        return false;
    const VariableInfo& v = m_vars.at(index);
    // An entry that points at another entry counts as labelled, whether or not that index exists
    // or holds labels.
    return !(v.LabelSource < 0 && v.Labels.isEmpty());
}

const QStringList* VariableDictionary::labelLines(int index) const
{
    const VariableInfo& v = m_vars.at(index);
    // Only one step is followed: the source entry's own LabelSource is ignored. The caller must
    // pass an index in range.
    if (v.LabelSource >= 0) {
        if (v.LabelSource >= m_vars.size())
            return nullptr;
        return &m_vars.at(v.LabelSource).Labels;
    }
    return &v.Labels;
}

QString VariableDictionary::LookupValueLabel(int index, double value)
{
    if (index < 0 || index >= m_vars.size())
        return {};
    VariableInfo& v = m_vars[index];
    if (v.FieldType == FtCharacter)
        return {};
    // This runs before any label is searched, so it applies even when the variable has no labels.
    if (isIntegerType(v.FieldType))
        v.Decimals = 0;
    const QStringList* lines = labelLines(index);
    if (!lines || lines->isEmpty())
        return {};
    // The trailing blank keeps a value's text from matching the start of a longer number, such as
    // 1 against "10 = 'ten'".
    const QString key = tw::text::formatGeneral(value) + QLatin1Char(' ');
    for (const QString& line : *lines) {
        if (!line.startsWith(key))
            continue;
        // The first line with the key decides: without " = " it yields no label, otherwise at most
        // 255 characters after it are unquoted.
        const int eq = line.indexOf(QStringLiteral(" = "));
        if (eq < 0)
            return {};
        return unquote(line.mid(eq + 3).left(255));
    }
    return {};
}

QString VariableDictionary::LookupLabelValue(int index, const QString& label) const
{
    if (index < 0 || index >= m_vars.size())
        return label;
    const QStringList* lines = labelLines(index);
    if (!lines)
        return label;
    // The match is case-insensitive and on the whole quoted label, so "Male" finds "1 = 'male'"
    // and returns "1". A label that is not found comes back unchanged.
    const QString needle = QLatin1Char('\'') + label.trimmed().toUpper() + QLatin1Char('\'');
    for (const QString& line : *lines) {
        if (line.toUpper().contains(needle)) {
            const int eq = line.indexOf(QLatin1Char('='));
            return (eq < 0 ? line : line.left(eq)).trimmed();
        }
    }
    return label;
}

QString VariableDictionary::formatNumber(int index, const QString& raw, bool missingText)
{
    if (index < 0 || index >= m_vars.size())
        return raw;
    if (!isNumericType(m_vars.at(index).FieldType))
        return raw;
    // Text that is not a number, and values of non-numeric variables, are returned as stored.
    const std::optional<double> parsed = tw::text::ParseNumber(raw);
    if (!parsed)
        return raw;
    double n = *parsed;
    // Both missing codes and -9999 itself map to the marker. FormatValueAt then shows "(missing)"
    // and FormatValue shows empty text.
    if (isMissingNumber(n))
        n = kMissingMarker;
    if (n == kMissingMarker)
        return missingText ? QStringLiteral("(missing)") : QString();
    // The label is always looked up: the lookup also sets an integer variable's decimals to
    // 0, so an integer without labels (or without a dictionary entry) shows "42", not "42.00".
    const QString label = LookupValueLabel(index, n);
    if (!label.isEmpty())
        return label;
    return tw::text::formatFixed(n, m_vars.at(index).Decimals);
}

QString VariableDictionary::FormatValue(const QString& name, const QString& raw)
{
    // For a variable the dictionary lacks, the stored text comes back unchanged.
    const int idx = VariableIndex(name);
    if (idx < 0) {
        // Not in the dictionary: numbers that parse give empty text, as for a missing value.
        return raw;
    }
    return formatNumber(idx, raw, false);
}

bool VariableDictionary::FormatsValues(const QString& name) const
{
    const int idx = VariableIndex(name);
    // This is the same numeric test formatNumber applies, so it is false exactly where
    // formatNumber returns the stored text as it is.
    return idx >= 0 && isNumericType(m_vars.at(idx).FieldType);
}

QString VariableDictionary::FormatValueAt(int index, const QString& raw)
{
    return formatNumber(index, raw, true);
}

} // namespace tw::store
