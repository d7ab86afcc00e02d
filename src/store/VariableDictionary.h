#pragma once

#include "platform/dbf/DbfTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw::store {

// Field kinds and memo data types are the table layer's (tw::dbf::FieldKind, tw::dbf::MemoType):
// one vocabulary from the table to the dictionary. The dictionary's names for them:
using FieldType = tw::dbf::FieldKind;
inline constexpr FieldType FtCharacter = tw::dbf::kKindCharacter;
inline constexpr FieldType FtShortInteger = tw::dbf::kKindShortInteger;
inline constexpr FieldType FtInteger = tw::dbf::kKindInteger;
inline constexpr FieldType FtLogical = tw::dbf::kKindLogical;
inline constexpr FieldType FtFloat = tw::dbf::kKindFloat;
inline constexpr FieldType FtDate = tw::dbf::kKindDate;
inline constexpr FieldType FtTime = tw::dbf::kKindTime;
inline constexpr FieldType FtDateTime = tw::dbf::kKindDateTime;
inline constexpr FieldType FtBinaryMemo = tw::dbf::kKindBinaryMemo;
inline constexpr FieldType FtMemo = tw::dbf::kKindMemo;

// What a binary memo field holds.
using MemoKind = tw::dbf::MemoType;

// One field of the case table, as the dictionary needs it.
struct FieldDescriptor {
    QString name;
    quint8 fieldType = FtCharacter;
    int size = 0;
    MemoKind memoKind = MemoKind::None;
};

// Display attributes of one variable (one field of the case table).
struct VariableInfo {
    QString Name;
    quint8 FieldType = FtCharacter;
    quint8 Attr2 = 0;
    quint8 Width = 0;
    quint8 Decimals = 2;
    quint8 ReadOnly = 0;
    QString Attr6, Attr8, Attr10, Attr13;
    quint8 Attr7 = 1;
    quint8 Attr9 = 1;
    QString Description;
    QString Attr18;
    QString Attr15;
    QStringList Labels;
    qint32 LabelSource = -1;
    quint8 Attr12 = 0;
    MemoKind memoKind = MemoKind::None;
};

// Missing-value codes of numeric fields.
constexpr qint32 kMissingInteger = -214748364;
constexpr double kMissingDouble = -1.66e+308;
constexpr double kMissingMarker = -9999;

// True for a number equal to either missing code or to the internal marker.
bool isMissingNumber(double v);

// The variable dictionary (.STR) and value labels (.VLB) of a case table.
//
// .STR: a header line, then one tab-separated line per variable:
//   "AGE\t1\t0\t3\t0\t\t1\t\t1\t\t-1\t0\t\tAge in years"
//   -> Attr2 1, ReadOnly 0, Width 3, Decimals 0, LabelSource -1, Description "Age in years"
// .VLB: blocks of "NAME\tcount" followed by count label lines:
//   "SEX\t2" / "1 = 'male'" / "2 = 'female'"
class VariableDictionary {
public:
    // Builds one default entry per field; fieldType and memoKind come from the table.
    void reset(const QList<FieldDescriptor>& fields);
    void clear() { m_vars.clear(); }

    // Applies a .STR file; a missing file keeps the defaults. Returns an error text when a
    // numeric column holds something that is not a whole number (the open must stop).
    QString applyDictionaryFile(const QString& strPath);
    // Applies a .VLB file and rewrites it in normal form when a line needed normalising.
    // Returns true when a line needed normalising (the file is rewritten only when allowed).
    // The rewrite changes only the label lines of the table's variables: the lines before the
    // first block and the blocks of variables the table lacks stay byte for byte.
    bool applyValueLabelFile(const QString& vlbPath, bool rewrite = true);

    const QList<VariableInfo>& variables() const { return m_vars; }
    QList<VariableInfo>& variables() { return m_vars; }
    int count() const { return int(m_vars.size()); }
    const VariableInfo& at(int i) const { return m_vars.at(i); }

    const VariableInfo* FindVariable(const QString& name) const;
    int VariableIndex(const QString& name) const;
    QString VariableDescription(const QString& name) const;
    bool HasValueLabels(int index) const;
    // Not const: looking up a label forces an integer variable's Decimals to 0.
    QString LookupValueLabel(int index, double value);
    QString LookupLabelValue(int index, const QString& label) const;
    QString FormatValue(const QString& name, const QString& raw);
    // Whether FormatValue may show a value of this variable otherwise than as stored
    // (a numeric variable of the dictionary); false for text and unknown variables.
    bool FormatsValues(const QString& name) const;
    QString FormatValueAt(int index, const QString& raw);

    // Text of the labels of a .VLB in normal form (what the rewrite writes).
    QByteArray valueLabelFileText() const;
    // A label line in the normal form ("1\tYes" -> "1 = 'Yes'"; other lines as they are).
    static QString normalLabelLine(const QString& line);
    // The label of the text after " = " in a label line: one level of apostrophe quoting
    // removed ("'Don''t know'" -> "Don't know").
    static QString labelText(const QString& quoted);

private:
    QString formatNumber(int index, const QString& raw, bool missingText);
    const QStringList* labelLines(int index) const;

    QList<VariableInfo> m_vars;
};

} // namespace tw::store
