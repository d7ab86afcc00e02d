/*
 * Moves ProjectOptions and FilterState to and from an IniFile. At open, Project reads the view
 * keys and the filter from the opened settings file S and the custom keys from the data file's
 * .wpj P. At close, write puts the view keys back into P's OPTIONS section; the custom keys are
 * only read, and the filter is not written here. Panel values of -1 and an unset share are left
 * out of the file, and reading gives -1 again when they are absent.
 */
#include "store/ProjectOptions.h"

#include "platform/ini/IniFile.h"

namespace tw::store {

namespace {
const QString kOptions = QStringLiteral("OPTIONS");
const QString kFilter = QStringLiteral("FILTER");
constexpr int kMaxSearchItems = 20;
} // namespace

void ProjectOptions::readViewKeys(const tw::ini::IniFile& s)
{
    // A key that is present but blank reads -1, the same as a missing key, instead of going
    // through readInteger.
    const auto percent = [&s](const QString& key) {
        // An empty or missing key leaves the pane at one third.
        const QString v = s.readString(kOptions, key).trimmed();
        if (v.isEmpty())
            return -1;
        return s.readInteger(kOptions, key, -1);
    };
    casePanel = percent(QStringLiteral("Case Panel"));
    variablePanel = percent(QStringLiteral("Variable Panel"));
    bool isNumber = false;
    // The share is parsed by hand: a non-number, or anything not strictly between 0 and 100,
    // becomes -1. So "35.5" stays 35.5 and "100" becomes -1.
    const double share = s.readString(kOptions, QStringLiteral("Code Panel Share")).trimmed().toDouble(&isNumber);
    codePanelShare = isNumber && share > 0 && share < 100 ? share : -1;
    codeSearch = s.readBool(kOptions, QStringLiteral("Code search"), true);
    description = s.readString(kOptions, QStringLiteral("Description"), QStringLiteral("CASE #{CASENUM}"));
    group = s.readString(kOptions, QStringLiteral("Group"));
    caseTree = s.readBool(kOptions, QStringLiteral("Case tree"), false);
    searchItems.clear();
    // Search items are a single tab-separated value. Only the first 20 pieces are examined and
    // empty pieces (from doubled tabs) are dropped, so empty pieces still count toward the 20.
    const QStringList items = s.readString(kOptions, QStringLiteral("Search Items")).split(QLatin1Char('\t'));
    for (int i = 0; i < items.size() && i < kMaxSearchItems; ++i)
        if (!items.at(i).isEmpty())
            searchItems << items.at(i);
    lastSearch = s.readString(kOptions, QStringLiteral("Last search"));
    lastRecord = s.readInteger(kOptions, QStringLiteral("Last record"), 0);
    lastDoc = s.readString(kOptions, QStringLiteral("Last doc"));
    lastHue = s.readInteger(kOptions, QStringLiteral("Last hue"), 0);
    codeview = s.readInteger(kOptions, QStringLiteral("Codeview"), 0);
    indexUpdate = s.readInteger(kOptions, QStringLiteral("Index update"), 0);
    autoconsolidate = s.readBool(kOptions, QStringLiteral("Autoconsolidate"), false);
}

void ProjectOptions::readCustomKeys(const tw::ini::IniFile& p)
{
    customEmail = p.readString(kOptions, QStringLiteral("Custom email")) == QLatin1String("1");
    customAddress = p.readString(kOptions, QStringLiteral("Custom address"));
    customCaption = p.readString(kOptions, QStringLiteral("Custom caption"));
    showDescription = p.readString(kOptions, QStringLiteral("Show description"));
    fileDesc = p.readString(kOptions, QStringLiteral("File desc"));
}

void ProjectOptions::write(tw::ini::IniFile& p, const QString& version) const
{
    p.writeString(kOptions, QStringLiteral("Version"), version);
    // Unset panels (-1) are not written, so reading the file back yields -1 again through the
    // missing-key rule.
    if (casePanel >= 0)
        p.writeInteger(kOptions, QStringLiteral("Case Panel"), casePanel);
    if (variablePanel >= 0)
        p.writeInteger(kOptions, QStringLiteral("Variable Panel"), variablePanel);
    // Stored with one decimal, so 33.333 is written as 33.3.
    if (codePanelShare > 0)
        p.writeString(kOptions, QStringLiteral("Code Panel Share"), QString::number(codePanelShare, 'f', 1));
    p.writeBool(kOptions, QStringLiteral("Code search"), codeSearch);
    p.writeString(kOptions, QStringLiteral("Description"), description);
    p.writeString(kOptions, QStringLiteral("Group"), group);
    p.writeBool(kOptions, QStringLiteral("Case Tree"), caseTree);
    // Joined with tabs to match the split in readViewKeys; an item that contains a tab would come
    // back as two items.
    p.writeString(kOptions, QStringLiteral("Search Items"), searchItems.join(QLatin1Char('\t')));
    p.writeString(kOptions, QStringLiteral("Last search"), lastSearch);
    p.writeInteger(kOptions, QStringLiteral("Last record"), lastRecord);
    p.writeString(kOptions, QStringLiteral("Last doc"), lastDoc);
    p.writeInteger(kOptions, QStringLiteral("Last hue"), lastHue);
    p.writeInteger(kOptions, QStringLiteral("Codeview"), codeview);
    p.writeInteger(kOptions, QStringLiteral("Index update"), indexUpdate);
    p.writeBool(kOptions, QStringLiteral("Autoconsolidate"), autoconsolidate);
}

void FilterState::read(const tw::ini::IniFile& s)
{
    expression = s.readString(kFilter, QStringLiteral("Expression"));
    condition = s.readString(kFilter, QStringLiteral("Condition"));
    // This placeholder expression clears both parts, so no filter is in effect after reading.
    if (expression == QLatin1String("( ??? )")) {
        expression.clear();
        condition.clear();
    }
}

} // namespace tw::store
