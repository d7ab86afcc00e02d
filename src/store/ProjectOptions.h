#pragma once

#include <QString>
#include <QStringList>

namespace tw::ini {
class IniFile;
}

namespace tw::store {

// Per-project view settings: the OPTIONS section of the project settings file.
struct ProjectOptions {
    int casePanel = -1; // percent of the left panel; -1 = not set (one third)
    int variablePanel = -1; // likewise
    // Percent of the document panel's width taken by the coding margin; -1 = not set (the
    // margin fits its labels). Written only once set, so older files read as before.
    double codePanelShare = -1;
    bool codeSearch = true;
    QString description = QStringLiteral("CASE #{CASENUM}");
    QString group; // main TAB secondary
    bool caseTree = false;
    QStringList searchItems; // at most 20
    QString lastSearch;
    int lastRecord = 0;
    QString lastDoc;
    int lastHue = 0;
    int codeview = 0;
    int indexUpdate = 0;
    bool autoconsolidate = false;
    // Read at open only, from the project settings file named after the data file.
    bool customEmail = false;
    QString customAddress;
    QString customCaption;
    QString showDescription;
    QString fileDesc;

    // The keys read from the opened settings file (OPTIONS of S).
    void readViewKeys(const tw::ini::IniFile& s);
    // The keys read from the project settings file of the data file (OPTIONS of P).
    void readCustomKeys(const tw::ini::IniFile& p);
    // The keys written at close. version is the program's four-part file version.
    void write(tw::ini::IniFile& p, const QString& version) const;
};

// The case filter's stored state: FILTER "Expression" and "Condition".
struct FilterState {
    QString expression;
    QString condition;
    void read(const tw::ini::IniFile& s);
};

} // namespace tw::store
